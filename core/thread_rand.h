#pragma once

namespace quorvel {

// The program's rand() keeps one sequence per thread (core/thread_rand.cpp); this starts the
// calling thread's anew, as srand() does.
void seedThreadRand(unsigned seed);

}  // namespace quorvel
