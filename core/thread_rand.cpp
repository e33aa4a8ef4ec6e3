// rand() and srand() of the program's own, one sequence per thread: flite draws the noise
// of unvoiced sounds from rand(), and sentences read aloud on several threads at once must
// each sound the same at every export. The C library's single sequence would interleave.
#include "core/thread_rand.h"

#include <cstdlib>
#include <random>

namespace {

std::minstd_rand& sequence()
{
    thread_local std::minstd_rand engine;
    return engine;
}

}  // namespace

extern "C" int rand() noexcept
{
    return static_cast<int>(sequence()() % (static_cast<unsigned long>(RAND_MAX) + 1));
}

extern "C" void srand(unsigned seed) noexcept
{
    sequence().seed(seed);
}

void quorvel::seedThreadRand(unsigned seed)
{
    sequence().seed(seed);
}
