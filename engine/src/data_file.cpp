#include "engine/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::data_file {

namespace {

// Closes the descriptor whatever path the read leaves by.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::string& error, std::uintmax_t maxBytes) {
    // Opened without blocking, so a pipe with no writer can't hold the program; the
    // type is checked on the open descriptor, so the file can't change in between.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (d.fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file (a device or a pipe)";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = "is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                " a data file may have";
        return std::nullopt;
    }
    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // A file that grows while it is read is read up to its size at the start.
    while (done < text.size()) {
        ssize_t n = ::read(d.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    return text;
}

namespace {

template <class Json = nlohmann::json>
Json Parse(std::string_view text, bool allowComments, bool allowExceptions) {
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MAX_JSON_DEPTH)
            tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, limit, allowExceptions, allowComments);
    if (tooDeep) {
        if (!allowExceptions) return Json(Json::value_t::discarded);
        throw TooDeep("nested more than " + std::to_string(MAX_JSON_DEPTH) + " levels deep");
    }
    return parsed;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, bool allowComments) { return Parse(text, allowComments, true); }

nlohmann::json ParseJsonOrDiscard(std::string_view text, bool allowComments) {
    return Parse(text, allowComments, false);
}

ArenaJson ParseJsonInArena(std::string_view text, bool allowComments) {
    return Parse<ArenaJson>(text, allowComments, true);
}

}  // namespace engine::data_file
