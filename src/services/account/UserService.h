#pragma once

#include "services/backend/Models.h"

namespace kelp {

/// Where the account's requests go. A record is reported only with `ok`.
class AbstractUserService {
public:
    template <class Record>
    using Done = std::function<void(const Record& record, bool ok)>;

    virtual ~AbstractUserService() = default;

    virtual void GuestLogin(Done<Models::User> done) = 0;
    virtual void FetchGameConfig(Done<Models::GameConfigs> done) = 0;
    virtual void FetchIPInfo1(Done<Models::IPInfo> done) = 0;
    virtual void FetchIPInfo2(Done<Models::IPInfo> done) = 0;
    virtual void UpdateUserInfo(std::function<void(bool ok)> done, const std::string& userName,
                                const std::string& avatarURL) = 0;
    virtual void UpdateUserProfile(const std::string& profile) = 0;

    static UserType GetUserType();
};

/// Asks the account backend; answers come on later frames. A reply that is not its record is a failure.
/// A sign-in that the backend refuses for its token forgets the saved token; no other failure does.
class UserServiceStub : public AbstractUserService {
public:
    void GuestLogin(Done<Models::User> done) override;
    void FetchGameConfig(Done<Models::GameConfigs> done) override;
    void FetchIPInfo1(Done<Models::IPInfo> done) override;
    void FetchIPInfo2(Done<Models::IPInfo> done) override;
    void UpdateUserInfo(std::function<void(bool ok)> done, const std::string& userName,
                        const std::string& avatarURL) override;
    void UpdateUserProfile(const std::string& profile) override;
};

/// Answers from the device, inside the call.
class UserServiceMockup : public AbstractUserService {
public:
    void GuestLogin(Done<Models::User> done) override;
    void FetchGameConfig(Done<Models::GameConfigs> done) override { done({}, true); }
    void FetchIPInfo1(Done<Models::IPInfo> done) override;
    void FetchIPInfo2(Done<Models::IPInfo> done) override { FetchIPInfo1(std::move(done)); }
    void UpdateUserInfo(std::function<void(bool ok)> done, const std::string&, const std::string&) override {
        done(true);
    }
    void UpdateUserProfile(const std::string&) override {}
};

} // namespace kelp
