#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

std::string Describe(const char* step, const std::filesystem::path& p, int err) {
    return std::string(step) + " " + p.string() + ": " + std::strerror(err);
}

// Makes the rename itself durable; failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error) {
    const auto folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return Fail(error, "cannot create " + folder.string() + ": " + ec.message());
    }

    // A name of its own for every write, so that two writers of the same file
    // (or a leftover of a crashed one) never share a temporary file.
    std::string pattern = target.string() + ".XXXXXX.tmp";
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) return Fail(error, Describe("cannot create", pattern, errno));
    const std::filesystem::path temp = pattern;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);

    auto abandon = [&](const char* step) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, Describe(step, temp, err));
    };
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write");
        }
        data += n;
        left -= std::size_t(n);
    }
    if (::fsync(fd) != 0) return abandon("cannot flush");
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot close", temp, err));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot replace", target, err));
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
