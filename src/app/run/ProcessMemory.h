#pragma once

namespace app {

// How the process's allocator hands memory back. Called once at start, before anything
// allocates much.
class ProcessMemory {
public:
    // Buffers of 256 KiB and more (frames, textures, decoded sounds) get pages of their own that
    // go back to the system when freed. glibc otherwise raises that bound after the first large
    // free, up to 32 MiB, and later frames and textures are carved from the heap, whose freed
    // space is kept: 4 MiB more at the demo's peak.
    static void ReturnLargeBuffers();
};

}  // namespace app
