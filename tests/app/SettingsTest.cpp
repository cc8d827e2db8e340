/*
 * Checks how `ReadSettings` fills the shared `ServiceSettings` from settings.json: empty addresses
 * as shipped, a precise error for a bad file, and good addresses taken over unchanged.
 */
#include "app/Settings.h"

#include "services/ServiceSettings.h"
#include "support/GameTest.h"

using namespace testing;

using Settings = GameTest;

TEST_F(Settings, AsShipped_NameNoAddress) {
    EXPECT_THAT(ServiceSettings::Get().remoteConfigurationAddress, IsEmpty());
    EXPECT_THAT(ServiceSettings::Get().flagServerAddress, IsEmpty());
    EXPECT_THAT(ServiceSettings::Get().groupAppAddress, IsEmpty());
    EXPECT_THAT(ServiceSettings::Get().groupWebAddress, IsEmpty());
}

// Each text contains the digits 45678, as part of a key or an address, and no message may repeat
// them. An error tells the place and the rule, not the value.
TEST_F(Settings, BadFile_IsRefusedWithThePlaceAndWithoutTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"advertisingKey\": \"12e45678\n}", "settings.json: parse error at line 3"},
        {R"({"advertisingKey": 12e45678})", "settings.json: number overflow"},
        {R"({"advertisingKey": 12345678})", "settings.json: advertisingKey: expected a text"},
        {R"({"advertisingKy": "12e45678"})", "advertisingKy"},
        {R"({"flagServerAddress": "example.org/12e45678"})", "flagServerAddress: expected an https or http address"},
        {R"({"groupWebAddress": "network://page/12e45678"})", "groupWebAddress: expected an https or http address"},
        {R"({"groupAppAddress": "page/12e45678"})", "groupAppAddress: expected an address with a scheme"},
        {R"({"groupAppAddress": "12e45678:page"})", "groupAppAddress: expected an address with a scheme"},
        {R"({"groupAppAddress": "network:"})", "groupAppAddress: expected an address with a scheme"},
    };
    for (const auto& [text, fault] : cases) {
        WriteContent("settings.json", text);
        EXPECT_THAT([] { ReadSettings(ServiceSettings::Get()); },
                    ThrowsMessage<Engine::Error>(AllOf(HasSubstr(fault), Not(HasSubstr("45678")))));
    }
}

// The scheme "net-work+1" has a hyphen, a plus and a digit, all of which are legal after the first
// letter.
TEST_F(Settings, GroupPage_IsReadInTheAppsSchemeAndOnTheWeb) {
    WriteContent("settings.json",
                 R"({"groupAppAddress": "net-work+1://page/12", "groupWebAddress": "https://example.org/12"})");
    ReadSettings(ServiceSettings::Get());
    EXPECT_EQ(ServiceSettings::Get().groupAppAddress, "net-work+1://page/12");
    EXPECT_EQ(ServiceSettings::Get().groupWebAddress, "https://example.org/12");
}
