/*
 * Fills the notification debug page with buttons that log the stored list, check its entries
 * against the platform and cancel what is scheduled. The handlers go through Nudget's static
 * functions, so the page keeps no list of its own.
 */
#include "services/notifications/NudgetDebugger.h"

#include "services/notifications/Nudget.h"

namespace services {

void NudgetDebugger::InitializeOptionalParameters() {
    AddOptionalButton(
        "LogScheduledNotifications",
        [] {
            const auto& logger = Nudget::Instance().Logger();
            const auto& notifications = Nudget::ScheduledNotifications();
            logger.DebugFormat("Scheduled Notifications Count: {0}",
                               {static_cast<int>(notifications.size())});
            for (const auto& notification : notifications) logger.Debug(notification.ToString());
        },
        0);
    AddOptionalButton(
        "ValidateNotifications",
        [] {
            // Before the platform exists ValidateNotification gives false, so entries then log as
            // False whatever the device holds.
            for (const auto& notification : Nudget::ScheduledNotifications())
                Nudget::Instance().Logger().DebugFormat(
                    "{0}: {1}", {notification.Id, Nudget::ValidateNotification(notification)
                                                      ? "True"
                                                      : "False"});
        },
        0);
    AddOptionalButton(
        "CancelAllScheduledNotifications", [] { Nudget::CancelAllScheduledNotifications(); }, 0);
}

} // namespace services
