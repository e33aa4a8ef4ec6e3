/*
 * Checks the archives that zipArchive builds in memory by opening them with libzip and comparing
 * names, contents, compression and dates with the entries put in. It also checks that equal input
 * gives equal bytes and that an empty list still gives a valid archive.
 */
#include "exchange/zip_archive.h"

#include <zip.h>

#include <QDateTime>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using quorvel::exchange::zipArchive;
using quorvel::exchange::ZipEntry;

struct ReadEntry {
    std::string name;
    QByteArray data;
    zip_uint16_t method = 0;
    std::time_t mtime = 0;
};

// The archive as libzip reads it, or nothing when it cannot be opened.
std::optional<std::vector<ReadEntry>> readBack(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It still belongs to the caller's byte array,
    // which must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    // ZIP_CHECKCONS adds consistency checks, so a sloppy archive fails to open. Once opened, the
    // archive owns the source; after a failure it is still ours, so it is freed only in the branch
    // below.
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source) zip_source_free(source);
        return std::nullopt;
    }
    std::vector<ReadEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive, i, 0, &stat);
        // The buffer has the size of the uncompressed data, and the read below must fill it
        // completely. For an empty entry, 0 bytes read equals size 0 and counts as success.
        ReadEntry entry{stat.name, QByteArray(static_cast<qsizetype>(stat.size), '\0'),
                        stat.comp_method, stat.mtime};
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        if (!file ||
            zip_fread(file, entry.data.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            // Differs from the data the tests put in, so a failed read shows up as a mismatch in
            // the comparison.
            entry.data = "<unreadable>";
        }
        if (file) zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    zip_close(archive);
    return entries;
}

TEST(ZipArchiveTest, EntriesComeBackInOrderDeflatedWithAFixedTime)
{
    // Repetitive data, a name and contents outside ASCII, and an entry with no data at all, which
    // must be marked as deflated like the others.
    const std::vector<ZipEntry> entries{
        {QStringLiteral("imsmanifest.xml"), QByteArray("<manifest/>\n").repeated(200)},
        {QStringLiteral("items/Größe.xml"), "caf\xc3\xa9"},
        {QStringLiteral("empty"), {}},
    };
    const auto bytes = zipArchive(entries);
    ASSERT_TRUE(bytes) << bytes.error().message;
    const auto read = readBack(*bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QString::fromStdString((*read)[i].name), entries[i].name);
        EXPECT_EQ((*read)[i].data, entries[i].data);
        EXPECT_EQ((*read)[i].method, ZIP_CM_DEFLATE);
        // A zip entry's time has no zone. It is read as local time and turned back into local time
        // here, so the date doesn't depend on where the test runs.
        const auto local = QDateTime::fromSecsSinceEpoch((*read)[i].mtime).date();
        EXPECT_EQ(local.year(), 2000);
        EXPECT_EQ(local.dayOfYear(), 1);
    }
    // The first entry is 12 bytes 200 times, 2400 in all, so the whole archive with its headers
    // must stay under 600.
    EXPECT_LT(bytes->size(), entries.front().data.size() / 4) << "the repeated text is deflated";
}

TEST(ZipArchiveTest, TheSameEntriesGiveTheSameBytesAndNoEntriesAnEmptyArchive)
{
    const std::vector<ZipEntry> entries{{QStringLiteral("a.xml"), "<a/>"},
                                        {QStringLiteral("b/c.xml"), "<c/>"}};
    const auto first = zipArchive(entries);
    ASSERT_TRUE(first);
    EXPECT_EQ(zipArchive(entries).value(), *first);
    auto changed = entries;
    // Same length, one letter changed: shows that the equality above isn't true of just any two
    // archives.
    changed.back().data = "<d/>";
    EXPECT_NE(zipArchive(changed).value(), *first);

    // No entries is valid input, not an error.
    const auto empty = zipArchive({});
    ASSERT_TRUE(empty);
    const auto read = readBack(*empty);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
}

}  // namespace
