/*
 * Declares a controller with private handlers for the guest login event and for the events that
 * lead to reports, plus a parser that takes the login reply as JSON text.
 */
#pragma once

#include "framework/core/roles.h"
#include "shell/events/web_events.h"

namespace vorqa::services {

/// Logs the device in as a guest, and posts the reports.
class WebCommonController final : public AbstractController {
  void OnInit() override;

  void OnGuestLogin(const shell::WebUserLoginEvent&);
  void OnLoginParseJsonData(const std::string& reply);

  void OnPostReportEvent(const shell::WebPostReportEvent& e);
  void OnSpiderEnterLevel(const shell::SpiderEnterLevelEvent& e);
  void OnSpiderEndLevel(const shell::SpiderEndLevelEvent& e);
  void OnReportMessagingToken(const shell::WebReportMessagingTokenEvent& e);
  void OnJourneyReportEvent(const shell::WebJourneyReportEvent& e);
};

}  // namespace vorqa::services
