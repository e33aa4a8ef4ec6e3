#pragma once

class QWidget;

// Keeps a window whose layout sets its minimum size at that minimum, its
// default, while texts or rows change it, until the user makes it larger;
// made as small as it may be again, it follows its default once more.
void keepDefaultSize(QWidget* window);
