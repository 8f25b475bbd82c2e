/*
 * Builds a zip in a libzip memory buffer, closes the archive so that it is written out, then reads
 * the finished bytes back from the same buffer.
 */
#include "test_zip.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <cstdio>

QByteArray MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);  // still wanted after the archive is closed
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument, 0, leaves the bytes with the caller. libzip reads them in
        // zip_close(), so entries must live until then.
        zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(archive), 0);

    QByteArray bytes;
    EXPECT_EQ(zip_source_open(buffer), 0);
    // The position at the end gives the size; the second seek goes back for the read.
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(static_cast<qsizetype>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    EXPECT_EQ(zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(bytes.size())), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}
