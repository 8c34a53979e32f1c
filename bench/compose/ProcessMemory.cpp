/*
 * Reads process memory figures from glibc's malloc statistics, the word arena and getrusage, and
 * trims the heap.
 */
#include "ProcessMemory.h"

#include "model/WordArena.h"

#include <malloc.h>
#include <sys/resource.h>

std::size_t HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + WordArena::BytesHeld();
}

long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

long PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return usage.ru_maxrss * 1024L;
}

void ReturnFreedMemory()
{
    malloc_trim(0);
    WordArena::ReleaseUnused();
}
