#pragma once

// The choices of the batch window, kept for the whole run: they serve the
// next batch unless changed.
struct BatchSettings
{
    int batchcount = 0;            // boards to make: 10, 20, 50 or 100
    int batchsize = 0;             // columns and rows when the size is fixed
    int batchwords = 0;            // most words when the count is fixed
    bool batchrandomsize = false;  // every board gets a random size, 10..19
    bool batchrandomwords = false; // every board gets a random word count, 10..59
    bool batchbooklet = false;     // all boards in one file (Booklet) instead of a file each
};
