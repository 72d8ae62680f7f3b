/* SPDX-License-Identifier: MIT */
/* The exported interface of liblithora.so, the bearing-capacity and settlement table pages. Plain
 * C, so that any host can bind it by name. The host window is the address of the host's QWidget
 * (it receives the pages' messages as WindowMessageEvents); the returned handles are the pages'
 * QWidgets. Records and lists stay owned by the host; the library keeps only the pointers it was
 * last given. Every function runs on the host's user-interface thread. */
#ifndef LITHORA_LITHORA_API_H
#define LITHORA_LITHORA_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* LithoraWindow;
struct BearingProjectRecord;
struct UserRefNode;

/* Where a page goes, in the host window's coordinates: left, top, then width and height. */
typedef struct LithoraPlacement {
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
} LithoraPlacement;

/* Paths are file-system byte strings (null: empty, the current folder). */
LithoraWindow CreateTable1(LithoraWindow host, const char* layerNameFile, const char* refFolder);
LithoraWindow CreateTable2(LithoraWindow host);
LithoraWindow CreateTable3(LithoraWindow host);
LithoraWindow CreateTable4(LithoraWindow host);
LithoraWindow CreateTable5(LithoraWindow host, const char* eptFolder);
/* names: count String[41] entries, 42 bytes apart. */
LithoraWindow CreateTable6(LithoraWindow host, const char* names, int count);

/* Returns the page, or null when it does not exist. */
LithoraWindow ShowTable1(LithoraWindow host, const LithoraPlacement* placement);
LithoraWindow ShowTable2(LithoraWindow host, const LithoraPlacement* placement);
LithoraWindow ShowTable3(LithoraWindow host, const LithoraPlacement* placement);
LithoraWindow ShowTable4(LithoraWindow host, const LithoraPlacement* placement);
LithoraWindow ShowTable5(LithoraWindow host, const LithoraPlacement* placement);
LithoraWindow ShowTable6(LithoraWindow host, const LithoraPlacement* placement);

void HideTable1(void);
void HideTable2(void);
void HideTable3(void);
void HideTable4(void);
void HideTable5(void);
void HideTable6(void);

void DestroyTable1(void);
void DestroyTable2(void);
void DestroyTable3(void);
void DestroyTable4(void);
void DestroyTable5(void);
void DestroyTable6(void);

/* Fills a page from its section of the record (null: nothing). */
void TransferStructTbl1(struct BearingProjectRecord* record);
void TransferStructTbl2(struct BearingProjectRecord* record);
void TransferStructTbl3(struct BearingProjectRecord* record);
void TransferStructTbl4(struct BearingProjectRecord* record);
void TransferStructTbl5(struct BearingProjectRecord* record);
void TransferStructTbl6(struct BearingProjectRecord* record);

/* Reads a page into its section: 1 read (also for a null record), 0 after the "数値入力" box. */
int GetStructTbl1(struct BearingProjectRecord* record);
int GetStructTbl2(struct BearingProjectRecord* record);
int GetStructTbl3(struct BearingProjectRecord* record);
int GetStructTbl4(struct BearingProjectRecord* record);
int GetStructTbl5(struct BearingProjectRecord* record);
int GetStructTbl6(struct BearingProjectRecord* record);

/* Keeps the host's reference-value list (null clears it); fills the open reference dialog. */
void TransferUserTbl(struct UserRefNode* list, int count);

/* Messages to the host window. */
#define UM_SHOW_GROUND_PAGE 0x490u
#define UM_SHOW_STRATA_PAGE 0x491u
#define UM_SHOW_BEARING_PAGE 0x492u
#define UM_SHOW_IMMEDIATE_PAGE 0x493u
#define UM_SHOW_CONSOLIDATION_PAGE 0x494u
#define UM_SHOW_ACCELERATION_PAGE 0x495u
#define UM_AUTO_PARAMETERS 0x498u /* wParam 1 strata ... 5 surface acceleration */
#define UM_PAGE_MOUSEMOVE 0x49Au
#define UM_REQUEST_REFERENCE_LIST 0x49Bu /* posted */
#define UM_LOAD_REFERENCE_FILE 0x49Cu    /* lParam: the NUL-terminated file name (no folder) */

#ifdef __cplusplus
}
#endif

#endif
