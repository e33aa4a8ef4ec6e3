#pragma once

namespace quorvel::ui {

// Sets the application's style: the desktop's own (or the one asked for with
// -style), with dialog buttons that read right in a right-to-left language.
// Call once the application exists, before any window.
void useWindowStyle();

}  // namespace quorvel::ui
