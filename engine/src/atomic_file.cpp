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

// A new, empty file of its own beside the target, so that two writers of the same
// file (or a leftover of a crashed one) never share a temporary file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp, std::string* error) {
    std::string pattern = target.string() + ".XXXXXX.tmp";
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) {
        Fail(error, Describe("cannot create", pattern, errno));
        return -1;
    }
    temp = pattern;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);
    return fd;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path& temp)>& write, std::string* error) {
    const auto folder = target.parent_path();
    std::filesystem::path temp;
    int fd = CreateTemporary(target, temp, error);
    if (fd < 0) return false;
    ::close(fd);
    auto abandon = [&](std::string what) {
        ::unlink(temp.c_str());
        return Fail(error, std::move(what));
    };
    if (!write(temp)) return abandon("cannot write " + temp.string());
    // The writer closed its file; what it wrote reaches the disk before the rename.
    fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        int err = errno;
        if (fd >= 0) ::close(fd);
        return abandon(Describe("cannot flush", temp, err));
    }
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(Describe("cannot replace", target, errno));
    SyncFolder(folder);
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error) {
    const auto folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return Fail(error, "cannot create " + folder.string() + ": " + ec.message());
    }

    std::filesystem::path temp;
    int fd = CreateTemporary(target, temp, error);
    if (fd < 0) return false;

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
