#include "app/run/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void ProcessMemory::ReturnLargeBuffers() {
#if defined(__GLIBC__)
    constexpr int kLargeBuffer = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);  // a fixed bound also stops glibc raising it
#endif
}

}  // namespace app
