// SPDX-License-Identifier: MIT
#include "app/shellstate.h"

std::string g_ProgramFolder;
std::string g_IniPath = "./VRN24.INI";

int g_FileMode = 0;
std::string g_SoilClassFolder;
std::string g_SoilClassFile;

int g_LinkedStart = 0;
long long g_CallerWindow = 0;
int g_SiteMode = 0;
int g_IniFromEnvironment = 0;
std::string g_SiteAlias, g_MapAlias;
std::string g_SiteDataFolder, g_MapDataFolder;
std::string g_SubFolder;
std::string g_ImportFileName;
std::string g_ImportPath;

std::string g_CurrentDataPath;
std::string g_CurrentDataName;

std::string g_LayerNamePath;
int g_FillColumnFlag = 1;
