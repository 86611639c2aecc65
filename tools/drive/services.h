#pragma once

#include "host/desktop/desktop_host.h"
#include "host/services/online_services.h"

namespace drive {

/// Has `services` answer the host's calls of every Java method that they give.
void answerServices(desktop::DesktopHost& host, host::services::OnlineServices& services);

}  // namespace drive
