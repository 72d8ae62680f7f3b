// SPDX-License-Identifier: MIT
// What the fuzz targets share: each target is one LLVMFuzzerTestOneInput that hands its input to one
// reader as the file that reader opens. Built into a libFuzzer program (scripts/fuzz.sh) and into a
// replay program that the tests run over the seed corpus and every input that once failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The target function of every fuzz program; returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A private folder of this process for the files a target writes (created on first use, removed at
// exit). Message boxes are answered with their default button without being printed.
const std::string& Folder();

// Writes the input as the file `name` in Folder() and returns its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// Writes a fixed text as the file `name` in Folder() and returns its path.
std::string WriteText(const std::string& name, const std::string& text);

}  // namespace fuzz
