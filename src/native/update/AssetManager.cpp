#include "native/update/AssetManager.h"

#include "base/CallIfSet.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Mailbox.h"

#include <filesystem>
#include <utility>

namespace quillomo {
namespace {

constexpr double MANIFEST_TIMEOUT = 5;
constexpr double FILE_TIMEOUT = 120;

std::string pathIn(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name);
}

std::optional<Manifest> manifestIn(const std::string& folder) {
    return Manifest::parse(readFile(pathIn(folder, Manifest::FILE_NAME)).value_or(""));
}

std::optional<std::string> readIfMatching(const std::string& path, const std::string& digest) {
    auto content = readFile(path);
    return content && sha256(*content) == digest ? std::move(content) : std::nullopt;
}

std::error_code removeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return error;
}

/// Renamed first, so that no part of it is ever left under its own name.
std::error_code retireFolder(const std::string& folder) {
    const std::string retired = folder + ".old";
    std::error_code error = removeFolder(retired);
    if (!error && fileExists(folder))
        std::filesystem::rename(folder, retired, error);
    removeFolder(retired);
    return error;
}

} // namespace

AssetManager::AssetManager(Http& http, Mailbox& mailbox, std::string appFolder, std::string storageFolder)
    : http_(http), mailbox_(mailbox), appFolder_(std::move(appFolder)), storage_(std::move(storageFolder)),
      staging_(storage_ + ".partial") {}

std::optional<Manifest> AssetManager::shippedManifest() const {
    return manifestIn(pathIn(appFolder_, "res/version"));
}

std::optional<Manifest> AssetManager::storedManifest() const {
    return manifestIn(storage_);
}

void AssetManager::discardOutdatedUpdate() {
    const auto shipped = shippedManifest();
    const auto stored = storedManifest();
    if (!shipped || !stored || stored->version > shipped->version)
        return;
    if (const auto error = retireFolder(storage_))
        logWarning("cannot remove the outdated update {}: {}", storage_, error.message());
}

void AssetManager::checkUpdate() {
    auto local = storedManifest();
    if (!local)
        local = shippedManifest();

    if (!local) {
        report(UpdateCode::ErrorNoLocalManifest);
    } else if (local->remoteManifestUrl.empty()) {
        report(UpdateCode::AlreadyUpToDate);
    } else {
        http_.get(local->remoteManifestUrl, MANIFEST_TIMEOUT,
                  [this, local = *local](const HttpReply& reply) { report(compare(local, reply)); });
    }
}

UpdateCode AssetManager::compare(const Manifest& local, const HttpReply& reply) {
    if (!reply.isOk())
        return UpdateCode::ErrorDownloadManifest;
    auto remote = Manifest::parse(reply.body);
    if (!remote)
        return UpdateCode::ErrorParseManifest;
    if (remote->version <= local.version)
        return UpdateCode::AlreadyUpToDate;
    if (missing_.empty()) {
        remote_ = std::move(remote);
        remoteText_ = reply.body;
    }
    return UpdateCode::NewVersionFound;
}

void AssetManager::update() {
    if (!missing_.empty())
        return;
    if (!remote_)
        return fail("no newer version is known");
    if (const auto error = removeFolder(staging_))
        return fail(error.message());
    missing_ = remote_->assets;
    gatherNext();
}

void AssetManager::gatherNext() {
    if (missing_.empty())
        return install();

    const auto& [name, digest] = *missing_.begin();
    if (readIfMatching(pathIn(appFolder_, name), digest))
        return advance();
    if (const auto kept = readIfMatching(pathIn(storage_, name), digest))
        return stage(*kept);

    http_.get(pathIn(remote_->packageUrl, escapeUrlPath(name)), FILE_TIMEOUT, [this](const HttpReply& reply) {
        const auto& [fetched, expected] = *missing_.begin();
        if (!reply.isOk())
            fail(fmt::format("{}: error {}, status {}", fetched, reply.error, reply.status));
        else if (sha256(reply.body) != expected)
            fail(fetched + " does not match its digest");
        else
            stage(reply.body);
    });
}

void AssetManager::stage(const std::string& content) {
    if (const auto error = replaceFile(pathIn(staging_, missing_.begin()->first), content))
        return fail(error.message());
    report(UpdateCode::AssetUpdated);
    advance();
}

void AssetManager::advance() {
    const auto total = static_cast<double>(remote_->assets.size());
    report(UpdateCode::UpdateProgression, 100 * (total - static_cast<double>(missing_.size() - 1)) / total);
    mailbox_.post([this] {
        missing_.erase(missing_.begin());
        gatherNext();
    });
}

void AssetManager::install() {
    std::error_code error = replaceFile(pathIn(staging_, Manifest::FILE_NAME), remoteText_);
    if (!error)
        error = retireFolder(storage_);
    if (!error)
        std::filesystem::rename(staging_, storage_, error);
    if (error)
        return fail(error.message());
    remote_.reset();
    report(UpdateCode::UpdateFinished, 100);
}

void AssetManager::fail(std::string_view reason) {
    logWarning("the update failed: {}", reason);
    missing_.clear();
    removeFolder(staging_);
    report(UpdateCode::ErrorUpdating);
}

void AssetManager::report(UpdateCode code, double percent) {
    mailbox_.post([this, event = UpdateEvent{code, percent}] { callIfSet(listener_, event); });
}

} // namespace quillomo
