#include "app/Settings.h"

#include "services/ServiceSettings.h"
#include "support/GameTest.h"

using namespace testing;

using Settings = GameTest;

TEST_F(Settings, AsShipped_NameNoAddress) {
    EXPECT_THAT(ServiceSettings::Get().remoteConfigurationAddress, IsEmpty());
    EXPECT_THAT(ServiceSettings::Get().flagServerAddress, IsEmpty());
}

TEST_F(Settings, BadFile_IsRefusedWithThePlaceAndWithoutTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"advertisingKey\": \"12e45678\n}", "settings.json: parse error at line 3"},
        {R"({"advertisingKey": 12e45678})", "settings.json: number overflow"},
        {R"({"advertisingKey": 12345678})", "settings.json: advertisingKey: expected a text"},
        {R"({"advertisingKy": "12e45678"})", "advertisingKy"},
        {R"({"flagServerAddress": "example.org/12e45678"})", "flagServerAddress: expected an https or http address"},
    };
    for (const auto& [text, fault] : cases) {
        WriteContent("settings.json", text);
        EXPECT_THAT([] { ReadSettings(ServiceSettings::Get()); },
                    ThrowsMessage<Engine::Error>(AllOf(HasSubstr(fault), Not(HasSubstr("45678")))));
    }
}
