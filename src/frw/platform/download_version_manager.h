#pragma once

#include <memory>

#include "frw/callback/listener.h"
#include "frw/callback/subscription.h"

namespace frw {

/// Records the version of each file of the download list that arrives. It lives as long as the
/// platform object.
class DownloadVersionManager : public callback::listener {
public:
    DownloadVersionManager();

    static void initialize();
    static DownloadVersionManager* getInstance() { return instance_.get(); }
    static void finalize() { instance_.reset(); }

    void onCallback(callback::manager* channel) override;

private:
    static std::unique_ptr<DownloadVersionManager> instance_;

    callback::Subscription downloads_;
};

}  // namespace frw
