/*
 * Builds the record of an entered deal and hands the player's deal count to the platform along
 * with the milestone table. The report belongs to the constructor, so creating the event makes it
 * even if the event is not sent.
 */
#include "shell/events/web_events.h"

#include <utility>

#include "services/platform/platform.h"

namespace vorqa::shell {

namespace {

using services::AttributionEvent;

// Pairs a count of entered deals with its attribution event, in ascending order.
constexpr services::Milestone kLevelMilestones[] = {
    {2, AttributionEvent::Level2},   {5, AttributionEvent::Level5},
    {10, AttributionEvent::Level10}, {15, AttributionEvent::Level15},
    {20, AttributionEvent::Level20}, {30, AttributionEvent::Level30}};

}  // namespace

SpiderEnterLevelEvent::SpiderEnterLevelEvent(std::string levelArry, int playedLevel,
                                             SOLITAIRE_ENTRY_TYPE enterType)
    : levelId(std::move(levelArry)), level(playedLevel), mode(static_cast<int>(enterType)) {
  services::Platform::Instance().ReportMilestone(kLevelMilestones, playedLevel);
}

}  // namespace vorqa::shell
