#pragma once

// A picture kept in the program as it is drawn: `width` x `height` pixels of
// four bytes each (red, green, blue, alpha), row after row. Empty (0 x 0)
// where the build could not copy it.
struct RawPicture {
    int width;
    int height;
    const unsigned char *rgba;
};

// Fusion's group-box frame, copied from Qt at build time.
extern const RawPicture kFusionGroupBoxPicture;
