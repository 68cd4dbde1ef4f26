#pragma once
// A game server on 127.0.0.1 and an ephemeral port for the client tests: it records every
// request and plays scripted answers per path. Every handler ends within a few seconds, also
// when a test forgets to release it; the destructor releases and stops everything.
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "data/config/Define/EncryptSalts.h"
#include "engine/core/Settings.h"
#include "framework/Helper.h"
#include "services/restclient/RequestSignature.h"

namespace ramparion::test {

class LocalGameServer {
  public:
    static constexpr auto kMaxHold = std::chrono::seconds(5);

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Waits this long before answering (cut short by Release).
        std::chrono::milliseconds delay{0};
        // Waits for Release before answering.
        bool hold = false;
        // Sends the status line and headers of a longer body, then closes the connection.
        bool truncate = false;
    };
    struct Recorded {
        std::string method;
        std::string path;
        std::string query;
        httplib::Headers headers;
        std::string body;
        std::string Header(const std::string& key, size_t id = 0) const {
            auto range = headers.equal_range(key);
            for (auto it = range.first; it != range.second; ++it)
                if (id-- == 0) return it->second;
            return {};
        }
        size_t HeaderCount(const std::string& key) const { return headers.count(key); }
    };
    // The fields after the salts of a signed path, read from the body the server got.
    using SignedFields = std::function<std::vector<std::string>(const nlohmann::json& body)>;

    static Answer Json(int status, std::string body) { return Answer{status, std::move(body)}; }
    static Answer Html(int status) {
        return Answer{status, "<html><body>Bad gateway</body></html>", "text/html"};
    }
    static Answer Error400(int code, std::string message, int bodyStatus = 400) {
        nlohmann::json j = {{"httpStatusCode", bodyStatus},
                            {"type", "bad_request"},
                            {"code", code},
                            {"message", message}};
        return Answer{400, j.dump()};
    }

    // Whether a connection stays open for the client's next request after an answer.
    enum class Connections { CloseAfterAnswer, KeepAlive };

    // Closing after each answer lets the server stop at once: a handler waiting on a kept
    // connection only sees the stop when its 5 s keep-alive wait ends, and the test's client
    // is usually destroyed after its server.
    explicit LocalGameServer(Connections connections = Connections::CloseAfterAnswer) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(24); };
        if (connections == Connections::CloseAfterAnswer) server_.set_keep_alive_max_count(1);
        // Headers and body go out as separate writes: without this they wait on delayed ACKs.
        server_.set_tcp_nodelay(true);
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Handle(req, res);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Put(".*", handler);
        server_.Delete(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be lost and the join would never end.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalGameServer() {
        Release();
        server_.stop();
        if (listener_.joinable()) listener_.join();
    }
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Answers in turn for the path (without the leading "/"); the last one repeats.
    void Script(const std::string& path, std::vector<Answer> answers) {
        std::lock_guard lock(mutex_);
        scripts_["/" + path] = std::move(answers);
        served_["/" + path] = 0;
    }
    // The path's requests must carry a signature over the given fields and the salts of the
    // setting; a wrong one gets a 400 with code 1000.
    void RequireSignature(const std::string& path, SignedFields fields) {
        std::lock_guard lock(mutex_);
        signed_["/" + path] = std::move(fields);
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

    std::vector<Recorded> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<Recorded> Requests(const std::string& path) const {
        std::vector<Recorded> out;
        for (auto& r : Requests())
            if (r.path == "/" + path) out.push_back(r);
        return out;
    }
    size_t Count(const std::string& path) const { return Requests(path).size(); }
    // Requests that have reached a handler and not been answered yet.
    int Waiting() const { return waiting_.load(); }

  private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        Recorded rec{req.method, req.path, {}, req.headers, req.body};
        if (auto q = req.target.find('?'); q != std::string::npos)
            rec.query = req.target.substr(q + 1);
        Answer answer;
        SignedFields fields;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(rec);
            auto it = scripts_.find(req.path);
            if (it == scripts_.end() || it->second.empty()) {
                answer = Json(
                    404,
                    R"({"httpStatusCode":404,"type":"not_found","code":0,"message":"no such path"})");
            } else {
                size_t& n = served_[req.path];
                answer = it->second[std::min(n, it->second.size() - 1)];
                ++n;
            }
            if (auto s = signed_.find(req.path); s != signed_.end()) fields = s->second;
        }
        if (fields && !SignatureMatches(req.body, fields))
            answer = Error400(1000, "Invalid signature");
        Wait(answer);
        res.status = answer.status;
        if (answer.truncate) {
            res.set_content_provider(
                answer.body.size() + 100, answer.contentType,
                [body = answer.body](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write(body.data(), body.size());
                    return false;  // the rest never comes: the connection closes
                });
            return;
        }
        if (!answer.body.empty() || answer.status == 200)
            res.set_content(answer.body, answer.contentType);
    }

    void Wait(const Answer& answer) {
        if (!answer.hold && answer.delay.count() == 0) return;
        ++waiting_;
        std::unique_lock lock(mutex_);
        const auto limit = answer.hold ? std::chrono::milliseconds(kMaxHold) : answer.delay;
        wake_.wait_for(lock, limit, [this] { return released_; });
        --waiting_;
    }

    static bool SignatureMatches(const std::string& body, const SignedFields& fields) {
        try {
            const auto j = nlohmann::json::parse(body);
            const auto indices = j.at("salt_indices").get<std::vector<int32_t>>();
            const auto salts =
                Helper::GetSalts(Define::EncryptSalts::Load(engine::Settings::Instance()), indices);
            const std::string text = RestClient::RequestSignature::SignedText(salts, fields(j));
            return Helper::CreateMD5(text) == j.at("magic_hash").get<std::string>();
        } catch (const std::exception&) {
            return false;
        }
    }

    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::atomic<int> waiting_{0};
    std::map<std::string, std::vector<Answer>> scripts_;
    std::map<std::string, size_t> served_;
    std::map<std::string, SignedFields> signed_;
    std::vector<Recorded> requests_;
};

// Accepts connections and closes them at once, before any answer.
class DroppingServer {
  public:
    DroppingServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 16);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 20) <= 0) continue;
                const int client = accept(fd_, nullptr, nullptr);
                if (client < 0) continue;
                ++accepted_;
                close(client);
            }
        });
    }
    ~DroppingServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Accepted() const { return accepted_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

// An address where nothing listens: a port taken from the system and given back.
inline std::string RefusedBaseUrl() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}

}  // namespace ramparion::test
