#pragma once

namespace quorvel::app {

// The whole program: a verb when the first argument names one, else the window.
int run(int argc, char* argv[]);

}  // namespace quorvel::app
