// SPDX-License-Identifier: MIT
#include "engine/net/SystemNetwork.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Shared by the ping's thread and its request, so either may end first.
struct PingState {
    // Guards done and over, which the ping's thread sets together.
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool over = false;  // answered, refused, unresolvable or out of time: nothing more to wait for
    // If this fails it is -1, which poll skips: the ping then runs on to its deadline.
    int cancel = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);  // written when the request is dropped
    ~PingState() {
        if (cancel >= 0) close(cancel);
    }
};

// Rounds down, so 2.7 ms left gives 2, and stops at 0, because poll takes a negative timeout as
// "wait for ever".
int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Whether a non-blocking connect to `address` completes before the deadline or a cancel.
bool Connects(const addrinfo& address, int cancel, Clock::time_point deadline) {
    int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        // Waits on both the connect and the cancel event, so dropping the request wakes the thread
        // at once.
        pollfd fds[2] = {{fd, POLLOUT, 0}, {cancel, POLLIN, 0}};
        if (poll(fds, 2, MillisecondsLeft(deadline)) > 0 && (fds[0].revents & POLLOUT) && !(fds[1].revents & POLLIN)) {
            // A failed connect also makes the socket writable; only SO_ERROR tells a refusal from
            // an answer.
            int error = 0;
            socklen_t length = sizeof error;
            connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    close(fd);
    return connected;
}

// True at the first address that accepts. The addresses share one deadline, so a silent one uses
// up the time of those after it.
bool Ping(const PingState& state, const std::string& host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // Leaves out address families this machine has no address for.
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool done = false;
    for (addrinfo* a = found; a && !done && MillisecondsLeft(deadline) > 0; a = a->ai_next)
        done = Connects(*a, state.cancel, deadline);
    freeaddrinfo(found);
    return done;
}

// Takes its arguments by value because the thread is detached: the caller's host string and the
// TcpPing may be gone before it ends. The lock is taken only after the ping, so IsDone never waits
// for the network.
void RunPing(std::shared_ptr<PingState> state, std::string host, int port, Clock::time_point deadline) {
    const bool done = Ping(*state, host, port, deadline);
    std::lock_guard lock(state->mutex);
    state->done = done;
    state->over = true;
    state->answered.notify_all();
}

class TcpPing : public PingRequest {
public:
    explicit TcpPing(std::shared_ptr<PingState> state) : state_(std::move(state)) {}
    ~TcpPing() override {
        std::uint64_t one = 1;
        // Nobody reads the event back, so it stays readable and each later poll of this ping
        // returns at once too.
        [[maybe_unused]] auto written = write(state_->cancel, &one, sizeof one);
    }
    bool IsDone() const override {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    bool WaitFor(std::chrono::duration<double> limit) override {
        std::unique_lock lock(state_->mutex);
        // Waits for over, not done: a ping refused after 10 ms ends a 2 s wait right then, with
        // false.
        state_->answered.wait_for(lock, limit, [&] { return state_->over; });
        return state_->done;
    }

private:
    std::shared_ptr<PingState> state_;
};

}  // namespace

bool SystemNetwork::IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        // UP means switched on, RUNNING that the link works; a pulled cable can leave the first
        // set without the second.
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        // An entry may have no address at all, hence the null test before the family is read.
        const bool ip = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        reachable = up && ip && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::unique_ptr<PingRequest> SystemNetwork::StartPing(const std::string& host, int port,
                                                      std::chrono::duration<double> limit) {
    auto state = std::make_shared<PingState>();
    // Fixed before the thread starts, so its start-up time counts towards the limit.
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    std::thread(RunPing, state, host, port, deadline).detach();
    return std::make_unique<TcpPing>(state);
}

// The clock's zero point is arbitrary; only differences between two readings mean anything.
double SystemNetwork::Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

}  // namespace engine
