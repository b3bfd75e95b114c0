#pragma once

// The values one generation parameter may take, both ends included.
struct ParameterRange
{
    int min = 0;
    int max = 0;

    bool contains(int value) const { return value >= min && value <= max; }
    // The nearest value inside the range.
    int clamp(int value) const { return value < min ? min : value > max ? max : value; }
};
