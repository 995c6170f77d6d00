/*
 * Turns game events into POST requests to the back end. Login is the one request here that reads
 * its reply: the session and user ids go into UserModel, and then the push token and message that
 * waited there are reported. The other handlers copy an event's fields into WebVariables and pass
 * them to PostReport, so nothing here learns whether a report arrived.
 */
#include "services/web/web_common_controller.h"

#include "services/platform/platform.h"
#include "services/sdk/cloud_services_sdk.h"
#include "services/web/web_manager.h"
#include "services/web/web_result.h"
#include "shell/models/user_model.h"
#include "shell/tables/app_config.h"

namespace vorqa::services {

using namespace shell;

namespace {

constexpr char kLoginPath[] = "/account/login";

// Sets no callback, which marks the request as a report. Path and fields are taken by value so
// that callers can move them in.
void PostReport(std::string path, WebVariables fields) {
  WebManager::Instance().Post({.ActionURI = std::move(path), .Variables = std::move(fields)});
}

}  // namespace

void WebCommonController::OnInit() {
  RegisterEvent<&WebCommonController::OnGuestLogin>(this);
  RegisterEvent<&WebCommonController::OnPostReportEvent>(this);
  RegisterEvent<&WebCommonController::OnSpiderEnterLevel>(this);
  RegisterEvent<&WebCommonController::OnSpiderEndLevel>(this);
  // This completes the route of a waiting push token: CloudServicesSDK::ReportPendingToken sends
  // the event, and the handler posts it.
  RegisterEvent<&WebCommonController::OnReportMessagingToken>(this);
  RegisterEvent<&WebCommonController::OnJourneyReportEvent>(this);
}

void WebCommonController::OnGuestLogin(const WebUserLoginEvent&) {
  WebCommand login{kLoginPath, [this](const std::string& reply) { OnLoginParseJsonData(reply); }};
  login.Variables.InputString("deviceinfo", Platform::Instance().GetSaveDeviceInfoJson());
  // A token that is already known travels with the login. The reference points into the model, so
  // the exchange clears the stored token and ReportPendingToken does not send it again after the
  // reply. Without a token the field is left out altogether.
  if (std::string& token = GetModel<UserModel>()->MessagingToken; !token.empty()) {
    login.Variables.InputString("notifytoken", std::exchange(token, {}));
  }
  WebManager::Instance().Post(std::move(login));
}

void WebCommonController::OnLoginParseJsonData(const std::string& reply) {
  const auto login = DataOf<LoginResult>(kLoginPath, reply);
  if (!login) return;
  // Checked before anything is stored, so a session id with, say, a line break leaves the previous
  // ids and whatever is waiting in the model untouched.
  if (HasControlCharacter(login->sessionid)) {
    return LogWarning("The reply to {} has a session id that fits no header", kLoginPath);
  }
  UserModel& user = *GetModel<UserModel>();
  user.Sessionid = login->sessionid;
  user.Userid = login->userid;
  // Both calls follow the storing of the ids because what they report was held back for the login.
  // A token that came in while the login was under way can still be in the model and goes out now;
  // if nothing waits, they do nothing.
  CloudServicesSDK::ReportPendingToken();
  CloudServicesSDK::ReportPendingMessage();
}

void WebCommonController::OnPostReportEvent(const WebPostReportEvent& e) {
  WebVariables fields;
  fields.InputString("eventtype", e.eventType);
  fields.InputString("eventkey", e.key);
  fields.InputString("eventvalue", e.value);
  PostReport("/event/report/", std::move(fields));
}

void WebCommonController::OnSpiderEnterLevel(const SpiderEnterLevelEvent& e) {
  WebVariables fields;
  fields.InputInt("gametype", AppConfig::GameID);
  fields.InputInt("level", e.level);
  fields.InputString("levelid", e.levelId);
  fields.InputInt("mode", e.mode);
  PostReport("/level/report/entry", std::move(fields));
}

void WebCommonController::OnSpiderEndLevel(const SpiderEndLevelEvent& e) {
  // The mode, the usage counters and the start and end times come from this record, the remaining
  // values from the event itself or AppConfig.
  const SpiderLevelStatisticData& usage = e.levelStatisticData;
  WebVariables fields;
  fields.InputInt("gametype", AppConfig::GameID);
  fields.InputInt("level", e.level);
  fields.InputString("levelid", e.levelid);
  fields.InputInt("mode", usage.mode);
  fields.InputInt("result", e.result);
  fields.InputInt("score", e.score);
  fields.InputInt("moves", e.moves);
  fields.InputInt("validmoves", e.validmoves);
  fields.InputInt("background", e.background);
  fields.InputInt("cardback", e.cardback);
  fields.InputInt("cardface", e.cardface);
  fields.InputInt("undo", usage.undo);
  fields.InputInt("hint", usage.hint);
  fields.InputInt("magicwand", usage.magicwand);
  fields.InputInt("deadend", usage.deadend);
  // InputLong keeps 64 bits, whereas InputInt would narrow the value to an int.
  fields.InputLong("startat", usage.startat);
  fields.InputLong("endat", usage.endat);
  fields.InputInt("duration", e.duration);
  // The names differ here: the event's loseType is sent as "failmode".
  fields.InputInt("failmode", e.loseType);
  PostReport("/level/report/end", std::move(fields));
}

void WebCommonController::OnReportMessagingToken(const WebReportMessagingTokenEvent& e) {
  WebVariables fields;
  // The same field name as in the login request, so a token is called the same on either route.
  fields.InputString("notifytoken", e.token);
  PostReport("/notify/init", std::move(fields));
}

void WebCommonController::OnJourneyReportEvent(const WebJourneyReportEvent& e) {
  WebVariables fields;
  fields.InputInt("entrytime", e.entrytime);
  fields.InputInt("step", e.step);
  fields.InputInt("type", e.type);
  // The event's extra1 is sent as plain "extra", while the next two keep their numbers.
  fields.InputInt("extra", e.extra1);
  fields.InputInt("extra2", e.extra2);
  fields.InputInt("extra3", e.extra3);
  PostReport("/journey/report", std::move(fields));
}

}  // namespace vorqa::services
