#pragma once
// What the fuzzers check on any bytes, shared with the test that replays their corpus.
#include <cstddef>
#include <cstdint>

// Reads keys from the bytes as an INI file, then writes a key and reads the file
// again: false when a value breaks a reading rule or the write changed another key.
bool CheckIniRead(const uint8_t* data, std::size_t size);

// Loads a NetSales list from the bytes as a file, saves it and loads it again: false
// when the second load differs from the first, or when what Open cannot keep of the
// file is not named in a sentence.
bool CheckNetSalesLoad(const uint8_t* data, std::size_t size);

// Decodes the bytes as Open reads a file: false when a file it reads or converts does
// not give back the same bytes once its text is encoded as the file was, or when a
// refused file gives a text or no reason.
bool CheckFileTextDecode(const uint8_t* data, std::size_t size);
