/*
 * Loads bank files from disk with loadBankFile() and checks the bank or the error lines that come
 * back. BankFileTest gives a test its own temporary folder, where write() puts exact bytes and
 * returns the path to load. Faults in the text read path:line:column: message, while a path that
 * cannot be read gives path: cannot read the file: and the reason.
 */
#include "bank/bank_file.h"

#include "bank/bank_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quorvel::bank;

const std::string kExample = QUORVEL_SOURCE_DIR "/examples/travelling-by-train.qvbank";

class BankFileTest : public testing::Test {
protected:
    QTemporaryDir folder;

    std::string write(const char* name, const QByteArray& bytes)
    {
        const auto path = folder.filePath(QString::fromLatin1(name));
        // Opened without the Text flag, so line ends are not translated. The destructor closes the
        // file on return, which puts the bytes on disk before the caller loads them.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
};

TEST_F(BankFileTest, ExampleBankLoads)
{
    const auto load = loadBankFile(kExample);
    // Fatal, because load.bank is dereferenced next.
    ASSERT_TRUE(load.errorLines.empty()) << load.errorLines.front();
    const auto& bank = load.bank->view();
    EXPECT_EQ(bank.title, "Travelling by train");
    EXPECT_EQ(summarise(bank).sentences, 30u);
    // The title's 19 characters and a blank; what follows them is left unchecked.
    EXPECT_EQ(bank.recordName.substr(0, 20), "Travelling by train ");
}

TEST_F(BankFileTest, ErrorLinesNameTheFileAsGiven)
{
    const auto path = write("faulty.qvbank",
                            "Quorvel sentence bank 1\nlist m: May\n\nWe met [in {m}\n"
                            "We met [in] {colour}\n");
    const auto load = loadBankFile(path);
    EXPECT_FALSE(load.bank.has_value());
    EXPECT_EQ(load.errorLines,
              (std::vector<std::string>{
                  path + ":4:8: '[' opened at column 8 is never closed",
                  path + ":4:12: {m} at column 12 stands inside a [preposition] group",
                  path + ":5:13: unknown list {colour}"}));
}

TEST_F(BankFileTest, UnreadableFilesAreRefusedInOneLine)
{
    const auto missing = folder.filePath(QStringLiteral("missing.qvbank")).toStdString();
    // The system's own words for a missing file: "No such file or directory"
    // on Linux, "File not found." on Windows.
    QFile absent(QString::fromStdString(missing));
    EXPECT_FALSE(absent.open(QIODevice::ReadOnly));
    const auto notFound = absent.errorString().toStdString();
    const auto folderPath = folder.path().toStdString();
    const auto large = write(
        "large.qvbank",
        QByteArray("Quorvel sentence bank 1\n[in] it\n#").leftJustified(kMaxBankBytes + 1, 'x'));
    // The name with a NUL is built with its length, 3; without it the string would end at "a".
    const std::vector<std::pair<std::string, std::string>> cases{
        {missing, missing + ": cannot read the file: " + notFound},
        {folderPath, folderPath + ": cannot read the file: it is a folder"},
        {large, large + ":1:1: the file is larger than 10 MB"},
        {std::string("a\0b", 3),
         std::string("a\0b", 3) +
             ": cannot read the file: the name contains a character that file names cannot hold"},
    };
    for (const auto& [path, line] : cases) {
        const auto load = loadBankFile(path);
        EXPECT_FALSE(load.bank.has_value());
        EXPECT_EQ(load.errorLines, std::vector<std::string>{line});
    }
}

}  // namespace
