// The record's tests need an application object for Qt's SQL driver. Run
// with "--record-child PATH" the program is instead the child that a test
// kills in the middle of a test.
#include "tests/history/record_child.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--record-child") == 0) {
        return quorvel::fixtures::runRecordChild(QString::fromLocal8Bit(argv[2]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
