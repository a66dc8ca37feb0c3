#pragma once

#include "native/update/Manifest.h"

#include <functional>

namespace quillomo {

class Http;
struct HttpReply;
class Mailbox;

enum class UpdateCode {
    ErrorNoLocalManifest,
    ErrorDownloadManifest,
    ErrorParseManifest,
    NewVersionFound,
    AlreadyUpToDate,
    UpdateProgression,
    AssetUpdated,
    ErrorUpdating,
    UpdateFinished,
};

struct UpdateEvent {
    UpdateCode code = UpdateCode::AlreadyUpToDate;
    /// Of the files that are dealt with.
    double percent = 0;
};

/// Keeps the hot-update folder at the server's version. An update is gathered beside that folder and takes
/// its place only when every file has matched its digest. Events come between frames.
class AssetManager {
public:
    using Listener = std::function<void(const UpdateEvent&)>;

    /// `appFolder` holds the shipped "res".
    AssetManager(Http& http, Mailbox& mailbox, std::string appFolder, std::string storageFolder);

    [[nodiscard]] const std::string& storageFolder() const { return storage_; }

    /// Removes an update that the shipped files have caught up with, so that it cannot hide them.
    void discardOutdatedUpdate();

    void setListener(Listener listener) { listener_ = std::move(listener); }
    void checkUpdate();
    /// Fetches the version that the check has found.
    void update();

private:
    [[nodiscard]] std::optional<Manifest> shippedManifest() const;
    [[nodiscard]] std::optional<Manifest> storedManifest() const;
    [[nodiscard]] UpdateCode compare(const Manifest& local, const HttpReply& reply);

    void gatherNext();
    void stage(const std::string& content);
    void advance();
    void install();
    void fail(std::string_view reason);
    void report(UpdateCode code, double percent = 0);

    Http& http_;
    Mailbox& mailbox_;
    std::string appFolder_;
    std::string storage_;
    std::string staging_;
    Listener listener_;
    std::optional<Manifest> remote_;
    std::string remoteText_;
    /// The files still to be gathered; the first is in hand.
    std::map<std::string, std::string> missing_;
};

} // namespace quillomo
