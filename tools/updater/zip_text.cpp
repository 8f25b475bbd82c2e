/*
 * Pulls the single text entry out of a zip held in memory and returns either its content or an
 * Italian error message, never both. The archive is opened over the caller's bytes, its entries
 * are scanned by name, and the declared size is checked against the limit before the output is
 * allocated and filled. Handles close the archive and entry on every early return.
 */
#include "zip_text.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct ZipCloser {
    // Discarding closes without writing anything back, which suits an archive opened read-only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

constexpr std::uint64_t kMiB = 1024 * 1024;

bool IsTextName(std::string_view name) {
    constexpr std::string_view kExtension = ".txt";
    // Keeps the subtraction below from wrapping, and also rejects a name that is just ".txt".
    if (name.size() <= kExtension.size()) return false;
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

ZipText Failure(std::string text) { return {{}, std::move(text)}; }

}  // namespace

bool LooksLikeZip(std::span<const char> bytes) {
    // The second signature, PK 5 6, is that of an archive with no entries: it passes here, but
    // extraction then reports that no text file was found.
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
           ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

ZipText ExtractZipText(std::span<const char> zip, std::uint64_t maxBytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer with the caller, so the bytes must stay valid until the
    // archive is closed.
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return Failure("lo zip non si può aprire.");
    }
    ZipHandle archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);  // the archive owns it only once opened
        return Failure("il file scaricato non è uno zip valido o è incompleto.");
    }

    std::vector<zip_uint64_t> textEntries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (name != nullptr && IsTextName(name)) textEntries.push_back(static_cast<zip_uint64_t>(i));
    }
    if (textEntries.empty()) return Failure("lo zip non contiene il file di testo delle estrazioni.");
    if (textEntries.size() > 1) return Failure("lo zip contiene più di un file di testo.");

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), textEntries.front(), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        return Failure("lo zip è danneggiato.");
    }
    // The division rounds down, so 2.9 MiB is reported as 2.
    if (stat.size > maxBytes) {
        return Failure("il file nello zip è troppo grande (" + std::to_string(stat.size / kMiB) + " MiB).");
    }

    ZipFileHandle file(zip_fopen_index(archive.get(), textEntries.front(), 0));
    if (!file) return Failure("il file nello zip non si può leggere.");
    ZipText result;
    result.text.resize(static_cast<std::size_t>(stat.size));
    std::uint64_t done = 0;
    // One read may return fewer bytes than requested; zero before the declared size means the
    // entry ended early.
    while (done < stat.size) {
        const zip_int64_t read = zip_fread(file.get(), result.text.data() + done, stat.size - done);
        if (read <= 0) return Failure("lo zip è danneggiato.");
        done += static_cast<std::uint64_t>(read);
    }
    // A damaged entry may inflate to more than it declares; its checksum is tested at the end.
    char extra = 0;
    // Only 0, a clean end of data, is accepted: 1 means surplus data, -1 a read or checksum error.
    // An empty entry skips the loop and is tested only here.
    if (zip_fread(file.get(), &extra, 1) != 0) return Failure("lo zip è danneggiato.");
    return result;
}
