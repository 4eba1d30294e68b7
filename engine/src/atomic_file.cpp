/*
 * Replaces files whole, so that a reader of the target finds either the old contents or the new
 * ones. Data goes to a temporary file in the target's own folder, is flushed with fsync, and is
 * then renamed over the target. PendingFile splits this in two: Prepare does the writing and
 * Commit the rename, while a pending file destroyed without a commit removes its temporary.
 * ReplaceFileAtomically lets a callback fill the temporary by path instead, and
 * WriteFileAtomically runs both steps at once.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Returns false in every case, so a caller can report and return in one expression; a null `error`
// drops the message.
bool Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

std::string Describe(const char* step, const std::filesystem::path& p, int err) {
    return std::string(step) + " " + p.string() + ": " + std::strerror(err);
}

// Makes the rename itself durable; failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare name such as "save.dat" has an empty parent path, which here means the working
    // directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new, empty file of its own beside the target, so that two writers of the same
// file (or a leftover of a crashed one) never share a temporary file.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp, std::string* error) {
    std::string pattern = target.string() + ".XXXXXX.tmp";
    // The 4 is the length of ".tmp", which must stay after the six X's. The call overwrites the
    // X's in place, so `pattern` then holds the real name.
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

std::optional<PendingFile> PendingFile::Prepare(const std::filesystem::path& target, std::string_view contents,
                                                std::string* error) {
    const auto folder = target.parent_path();
    std::error_code ec;
    // Missing parent folders are made here; ReplaceFileAtomically does not do this and needs the
    // folder to exist.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            Fail(error, "cannot create " + folder.string() + ": " + ec.message());
            return std::nullopt;
        }
    }

    std::filesystem::path temp;
    int fd = CreateTemporary(target, temp, error);
    if (fd < 0) return std::nullopt;

    auto abandon = [&](const char* step) -> std::optional<PendingFile> {
        // Saved first, since close and unlink may overwrite errno before the message is built.
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(error, Describe(step, temp, err));
        return std::nullopt;
    };
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        // A write may take only part of the data: if 4096 of 10000 bytes go out, the loop goes on
        // with the remaining 5904.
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
        Fail(error, Describe("cannot close", temp, err));
        return std::nullopt;
    }
    return PendingFile(target, temp);
}

bool PendingFile::Commit(std::string* error, bool syncFolder) {
    if (temp_.empty()) return Fail(error, "nothing to commit for " + target_.string());
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        int err = errno;
        ::unlink(temp_.c_str());
        // An empty temp_ means there is nothing left to rename or delete, so a second Commit fails
        // and the destructor does nothing.
        temp_.clear();
        return Fail(error, Describe("cannot replace", target_, err));
    }
    temp_.clear();
    if (syncFolder) SyncFolder(target_.parent_path());
    return true;
}

// The exchange leaves the source's temp_ empty, so only one object ever unlinks the temporary.
PendingFile::PendingFile(PendingFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::exchange(other.temp_, {})) {}

PendingFile& PendingFile::operator=(PendingFile&& other) noexcept {
    if (this != &other) {
        // The file this object was still holding is dropped uncommitted before it takes over the
        // other's.
        if (!temp_.empty()) ::unlink(temp_.c_str());
        target_ = std::move(other.target_);
        temp_ = std::exchange(other.temp_, {});
    }
    return *this;
}

PendingFile::~PendingFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(const std::filesystem::path& temp)>& write, std::string* error) {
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
    SyncFolder(target.parent_path());
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error) {
    auto pending = PendingFile::Prepare(target, contents, error);
    // When Prepare fails, Commit is skipped and `error` keeps Prepare's message.
    return pending && pending->Commit(error);
}

}  // namespace engine
