/*
 * Looks secrets up in memory first, then in the secret service if it is in use, then in a file of
 * the data folder. Set goes through Get, so it compares with the stored value before it writes
 * anything. The service and the file both key a secret by its name and the data folder.
 */
#include "engine/device/CredentialStore.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <unistd.h>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;

// Each data folder is an install of its own, with its own secrets.
const SecretSchema Schema{"Kelpwood.Credential",
                          SECRET_SCHEMA_NONE,
                          {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

const fs::path& DataFolder() {
    return Engine::Current().Options().dataFolder;
}

} // namespace

void CredentialStore::UseSecretService() {
    usesService = Desktop::Current().IsConnected();
}

std::string CredentialStore::Get(const std::string& name) {
    if (known.contains(name)) return known.at(name);
    if (const std::optional<std::string> secret = usesService ? ReadFromService(name) : std::nullopt)
        return known[name] = *secret;
    std::ifstream file(FileOf(name), std::ios::binary);
    // Reads up to a null character, so line breaks in a secret survive. Without a file the entry
    // just made stays empty, and that answer is remembered too.
    std::getline(file, known[name], '\0');
    return known[name];
}

void CredentialStore::Set(const std::string& name, const std::string& secret) {
    if (Get(name) == secret) return;
    known[name] = secret;
    if (DataFolder().empty()) return;
    std::error_code ignored;
    // The service is tried first, so an empty secret is cleared there before its file goes. Once
    // the service holds a secret, the copy in the file is removed; if the service fails, the
    // secret goes to the file instead.
    if ((usesService && WriteToService(name, secret)) || secret.empty())
        fs::remove(FileOf(name), ignored);
    else if (!WriteFile(FileOf(name), secret))
        Log::Error("Cannot store the credential {0}", name);
}

std::optional<std::string> CredentialStore::ReadFromService(const std::string& name) {
    const std::unique_ptr<gchar, void (*)(gchar*)> secret(
        secret_password_lookup_sync(&Schema, nullptr, nullptr, "name", name.c_str(), "folder", DataFolder().c_str(),
                                    nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool CredentialStore::WriteToService(const std::string& name, const std::string& secret) {
    const char* folder = DataFolder().c_str();
    if (secret.empty())
        return secret_password_clear_sync(&Schema, nullptr, nullptr, "name", name.c_str(), "folder", folder, nullptr);
    return secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, ("Kelpwood " + name).c_str(), secret.c_str(),
                                      nullptr, nullptr, "name", name.c_str(), "folder", folder, nullptr);
}

fs::path CredentialStore::FileOf(const std::string& name) {
    return DataFolder().empty() ? fs::path() : DataFolder() / (name + ".secret");
}

bool CredentialStore::WriteFile(const fs::path& file, const std::string& secret) {
    // Made anew and then renamed, so that it is never readable by others, nor half written.
    const fs::path fresh = file.string() + ".new";
    // A leftover from an interrupted run would make the exclusive open below fail.
    unlink(fresh.c_str());
    const int descriptor = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, secret.data(), secret.size()) == std::ssize(secret);
    // The close comes first so that the descriptor is released even after a failed write. A short
    // write or a failed close leaves the old file in place, as the rename is then skipped.
    return close(descriptor) == 0 && written && rename(fresh.c_str(), file.c_str()) == 0;
}

} // namespace kelp
