#include "services/notifications/Notification.h"

namespace services {

namespace notification {

std::string SpanText(const std::optional<engine::TimeSpan>& span) {
    return span ? span->Format("G").value_or(std::string()) : std::string();
}

} // namespace notification

std::string Notification::ToString() const {
    return "ID: " + std::to_string(Id) + "\n" + "Title: " + Title + "\n" + "Subtitle: " + Subtitle +
           "\n" + "Body: " + Body + "\n" + "SmallIcon: " + SmallIcon + "\n" +
           "LargeIcon: " + LargeIcon + "\n" +
           "ShowInForeground: " + (ShowInForeground ? "True" : "False") + "\n" +
           "DeliveryDate: " + DeliveryDate.ToInvariantString() + "\n" +
           "RepeatInterval: " + notification::SpanText(RepeatInterval) + "\n" +
           "DeliveryInterval: " + notification::SpanText(DeliveryInterval) + "\n" +
           "ExtraData: " + ExtraData;
}

void Notification::DescribeRecord(framework::VaultraRecordFields<Notification>& record) {
    record
        .Name("Quimbly.Services.Nudget.Notification",
              std::string(framework::VaultraRecordType::kServicesLibrary))
        .Add("Id", &Notification::Id)
        .Add("Title", &Notification::Title)
        .Add("Subtitle", &Notification::Subtitle)
        .Add("Body", &Notification::Body)
        .Add("SmallIcon", &Notification::SmallIcon)
        .Add("LargeIcon", &Notification::LargeIcon)
        .Add("ShowInForeground", &Notification::ShowInForeground)
        .Add("DeliveryDate", &Notification::DeliveryDate)
        .Add("RepeatInterval", &Notification::RepeatInterval)
        .Add("DeliveryInterval", &Notification::DeliveryInterval)
        .Add("ExtraData", &Notification::ExtraData);
}

} // namespace services
