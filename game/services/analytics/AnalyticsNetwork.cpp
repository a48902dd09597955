/*
 * Gives log lines a readable name for one network bit; a combination such as 12 (Firebase and
 * Amplitude) matches no case and yields "mask". The views point at string literals, so they stay
 * valid.
 */
#include "game/services/analytics/AnalyticsNetwork.h"

namespace game {

std::string_view NetworkName(AnalyticsNetwork network) {
    switch (network) {
    case AnalyticsNetwork::None:
        return "None";
    case AnalyticsNetwork::Firebase:
        return "Firebase";
    case AnalyticsNetwork::Amplitude:
        return "Amplitude";
    case AnalyticsNetwork::Facebook:
        return "Facebook";
    case AnalyticsNetwork::Appsflyer:
        return "Appsflyer";
    case AnalyticsNetwork::D2D:
        return "D2D";
    case AnalyticsNetwork::Editor:
        return "Editor";
    case AnalyticsNetwork::AppMetrica:
        return "AppMetrica";
    }
    return "mask";
}

} // namespace game
