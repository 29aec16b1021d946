/*
 * Checks an address against a list of allowed schemes, starts a separate program on it and later
 * collects the finished process. The scheme check gates every start, so a refused address throws
 * before anything is spawned. Started process ids wait in a list that a single scheduler frame
 * hook polls without blocking. The hook exists only while that list holds something: the first
 * start adds it, and the poll that empties the list removes it.
 */
#include "runtime/system/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/core/Scheduler.h"

extern char** environ;

namespace rt {

namespace {

bool isSchemeChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }
bool isPrintable(unsigned char c) { return c > 0x20 && c != 0x7F; }

}  // namespace

AddressOpener::AddressOpener(std::string program, std::vector<std::string> schemes)
    : program_(std::move(program)), schemes_(std::move(schemes)) {}

AddressOpener::~AddressOpener() {
    // The hook's lambda captures this object, so it must not outlive it.
    if (hook_) Scheduler::instance().removeFrameHook(hook_);
}

std::string AddressOpener::schemeOf(const std::string& address) const {
    auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) return {};
    std::string scheme = address.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), isSchemeChar)) return {};
    if (!std::all_of(address.begin(), address.end(), [](char c) { return isPrintable(static_cast<unsigned char>(c)); }))
        return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(schemes_.begin(), schemes_.end(), scheme) == schemes_.end()) return {};
    // Web addresses need a host.
    bool web = scheme == "http" || scheme == "https";
    if (web && (address.compare(colon, 3, "://") != 0 || address.size() == colon + 3)) return {};
    return scheme;
}

pid_t AddressOpener::open(const std::string& address) {
    if (schemeOf(address).empty())
        throw std::invalid_argument("only web and store addresses can be opened, not '" + address + "'");
    std::vector<char*> argv = {program_.data(), const_cast<char*>(address.c_str()), nullptr};
    // The opener gets none of the game's open files (sockets, stores), only the standard three.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is built from that result and
    // not from errno.
    int error = ::posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + program_ + ": " + std::strerror(error));
    children_.push_back(pid);
    if (!hook_) hook_ = Scheduler::instance().addFrameHook(Scheduler::RENDER_PHASE + 10, [this] { reap(); });
    return pid;
}

void AddressOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means the process still runs and its id stays listed. ECHILD means there
        // is no such child left to wait for; keeping that id would keep the hook alive forever.
        return r == pid || (r < 0 && errno == ECHILD);
    });
    if (children_.empty()) {
        Scheduler::instance().removeFrameHook(hook_);
        hook_ = 0;
    }
}

}  // namespace rt
