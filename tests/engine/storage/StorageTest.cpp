/*
 * Puts the store file and the two kinds of preferences on top of it through restarts, failed
 * steps, a full disk and damaged files. Plain and encrypted entries share one file but lie on
 * separate shelves. The tests rely on the store opening at its first use: after a Restart they can
 * replace the files on disk before anything reads them. Throughout, a failure has to be reported
 * and must not pass for a missing entry, and older data must survive it.
 */
#include "engine/assets/Content.h"
#include "engine/storage/EncryptedPreferences.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class StorageTest : public EngineTest {
protected:
    // Opens the store anew on each call, so it can be used straight after a Restart or with
    // another password.
    static EncryptedPreferences& Secure(std::string_view password = "password", std::string_view salt = "salt") {
        EncryptedPreferences::Get().Open(password, salt);
        return EncryptedPreferences::Get();
    }

    std::string File(std::string_view name = StoreFile::FileName) const { return fs::path(DataFolder()) / name; }

    // Reads the encrypted bytes as they are stored, beneath the decryption. Throws if the key is
    // missing or holds no text.
    static std::string RawEntry(std::string_view key) {
        return std::get<std::string>(StoreFile::Get().Read(Shelf::Encrypted, key).value());
    }

    /// The file and its log as a power cut would leave them.
    std::pair<std::string, std::string> Snapshot() const { return {ReadFile(File()), ReadFile(File() + "-wal")}; }
};

TEST_F(StorageTest, Store_IsNotMadeUntilItIsUsed) {
    Step();
    Restart();
    EXPECT_TRUE(fs::is_empty(DataFolder()));
}

TEST_F(StorageTest, Preferences_KeepTheirValuesAndKindsAcrossRuns) {
    // The length is given because the text contains a zero byte and would otherwise end after the
    // "a".
    const std::string bytes("a\0\xff'", 4);
    Preferences::SetInt("number", 5);
    Preferences::SetInt("number", INT_MIN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("bytes", bytes);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    EXPECT_TRUE(Preferences::Delete("gone"));
    // Deleting what is not there counts as success.
    EXPECT_TRUE(Preferences::Delete("never there"));
    // The same key on the other shelf must leave the plain number alone.
    Secure().Write("number", "another store");
    Restart();

    EXPECT_THAT(Preferences::All(), ElementsAre(Pair("bytes", StoredValue(bytes)), Pair("digits", StoredValue("12")),
                                                Pair("empty", StoredValue("")), Pair("number", StoredValue(INT_MIN))));
    EXPECT_TRUE(Preferences::Has("empty"));
    // An empty text is a stored value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("gone", -1), -1);
    // Digits stored as text are not converted; asking for them as a number is an error and does
    // not yield 0.
    EXPECT_THAT([] { Preferences::GetInt("digits"); }, FailsWith("\"digits\" is not a whole number"));
}

TEST_F(StorageTest, EncryptedText_ComesBackInTheNextRunAndNeverLiesOnTheDisk) {
    EXPECT_THAT([] { EncryptedPreferences::Get().Has("save"); }, FailsWith("has not been opened"));
    Secure().Write("save", "a thousand gems");
    const std::string firstEntry = RawEntry("save");
    // Writing the same text twice has to give different bytes. Equal bytes would mean that a nonce
    // was repeated under the same key.
    Secure().Write("save", "a thousand gems");
    EXPECT_NE(RawEntry("save"), firstEntry) << "the nonce was used again";
    Secure().Write("empty", "");
    Secure().Write("gone", "text");
    Secure().Delete("gone");
    Restart();

    EXPECT_THAT(ReadFile(File()), Not(HasSubstr("gems")));
    EXPECT_EQ(Secure().Read("save"), "a thousand gems");
    EXPECT_EQ(Secure().Read("empty"), "");
    EXPECT_EQ(Secure().Read("gone"), std::nullopt);
}

TEST_F(StorageTest, WrongPasswordOrSalt_IsReportedAndLosesNothing) {
    Secure().Write("save", "progress");
    // The last pair moves one letter across the border: "sal" + "tpassword" and "salt" +
    // "password" join to the same characters. It must still fail, so the two parts cannot simply
    // be strung together.
    for (const auto& [password, salt] :
         {std::pair("swordfish", "salt"), {"password", "pepper"}, {"tpassword", "sal"}}) {
        EncryptedPreferences& store = Secure(password, salt);
        EXPECT_TRUE(store.Has("save"));
        // The message names the entry that could not be read but does not give away the password
        // that was tried.
        EXPECT_THAT([&] { store.Read("save"); },
                    testing::ThrowsMessage<DecryptionError>(AllOf(HasSubstr("\"save\""), Not(HasSubstr("swordfish")))));
    }
    EXPECT_EQ(Secure().Read("save"), "progress");
}

TEST_F(StorageTest, TamperedEntries_AreReportedAndSetAsideWhereNothingOverwritesThem) {
    Secure().Write("save", "progress");
    const std::string good = RawEntry("save");
    std::string flipped = good;
    // A single changed bit must be enough to be noticed.
    flipped.back() ^= 1;
    const std::vector<std::string> tampered = {flipped, good.substr(0, good.size() - 1), "short", ""};

    std::vector<std::string> keys;
    for (const std::string& entry : tampered) {
        StoreFile::Get().Write(Shelf::Encrypted, "save", entry);
        EXPECT_THROW(Secure().Read("save"), DecryptionError);
        // Each damaged entry moves to a key of its own and frees "save" for the next round. The
        // last loop finds all four unchanged, so none has replaced another.
        keys.push_back(Secure().SetAside("save"));
        EXPECT_FALSE(Secure().Has("save"));
    }
    EXPECT_THAT([&] { Secure().Write(keys[0], "new"); }, FailsWith("was set aside"));
    EXPECT_THAT([&] { Secure().Delete(keys[0]); }, FailsWith("was set aside"));
    EXPECT_THAT([&] { Secure().SetAside("save"); }, FailsWith("no such entry"));
    for (std::size_t index = 0; index < keys.size(); ++index) {
        EXPECT_EQ(RawEntry(keys[index]), tampered[index]);
    }
}

TEST_F(StorageTest, FailingEachStepOfASave_IsReportedAndLeavesTheOldOrTheNewText) {
    // A save that fails at step 1 or 2 leaves the old text. At step 3 the new text already stands,
    // although the save as a whole reports a failure.
    for (const auto& [step, survivor] : {std::pair(1, "old"), {2, "old"}, {3, "new"}}) {
        Secure().Write("save", "old");
        // Set only after the old text is written, so the steps are counted from the save that
        // follows.
        StoreFile::Get().FailStep(step);
        const auto save = [] {
            Secure().Write("save", "new");
            Secure().Flush();
        };
        EXPECT_THAT(save, FailsWith("preferences.db: cannot"));
        // Read both before and after the restart, since the running game and the next run must
        // agree on which text survived.
        EXPECT_EQ(Secure().Read("save"), survivor);
        Restart();
        EXPECT_EQ(Secure().Read("save"), survivor);
    }
}

TEST_F(StorageTest, FailedStep_IsNeverTakenForAMissingKeyOrASuccess) {
    Preferences::SetInt("key", 1);
    StoreFile::Get().FailStep(1);
    // The fallback of 7 is for missing keys; a read that fails has to throw instead.
    EXPECT_THAT([] { Preferences::GetInt("key", 7); }, FailsWith("cannot read \"key\""));
    StoreFile::Get().FailStep(1);
    EXPECT_THAT([] { Secure().Has("key"); }, FailsWith("cannot read \"key\""));

    StoreFile::Get().FailStep(2);
    // A failed write of a plain preference returns false and logs an error, where the encrypted
    // store throws. The old value stays, and the next write works again.
    EXPECT_FALSE(Preferences::SetInt("key", 2));
    ExpectError("cannot write \"key\"");
    EXPECT_EQ(Preferences::GetInt("key"), 1);
    EXPECT_TRUE(Preferences::SetInt("key", 3));
}

TEST_F(StorageTest, FullDisk_RefusesTheWriteWholeAndTheStoreGoesOn) {
    Secure().Write("save", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // 64 KiB is less than the 200,000 bytes written below. Only the soft limit is lowered; the
    // hard one stays, so the old value can be put back.
    const rlimit small{64 << 10, before.rlim_max};
    // By default this signal ends the process when a file would grow past the limit. Ignored, it
    // lets the write fail with an error that the store can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool isWritten = Preferences::SetString("large", std::string(200'000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(isWritten);
    ExpectError("cannot write \"large\"");
    EXPECT_TRUE(Preferences::SetInt("small", 1));
    Restart();
    EXPECT_FALSE(Preferences::Has("large"));
    EXPECT_EQ(Secure().Read("save"), "old");
}

TEST_F(StorageTest, PowerCut_LosesNoWrite) {
    Secure().Write("save", "progress");
    // Taken while the store is open, before an orderly quit could tidy up. Putting both files back
    // after the restart gives the next opening what a sudden stop would have left.
    const auto [file, log] = Snapshot();
    Restart();
    std::ofstream(File()) << file;
    std::ofstream(File() + "-wal") << log;
    EXPECT_EQ(Secure().Read("save"), "progress");
}

TEST_F(StorageTest, DamagedFile_IsSetAsideUntouchedWithItsLogAndReported) {
    // A long entry spreads the file over several pages, so the cuts below remove real content. The
    // flush puts it into the file, while the number written afterwards is still in the log.
    Secure().Write("save", std::string(30'000, 'x'));
    Secure().Flush();
    Preferences::SetInt("only in the log", 1);
    const auto [file, log] = Snapshot();
    ASSERT_FALSE(log.empty());

    struct Damage {
        const char* name;
        // No value means that the file is absent, which is a different case from an empty one.
        std::optional<std::string> file;
        std::optional<std::string> log;
    };
    const Damage damages[] = {
        {"emptied", "", log},
        {"missing", std::nullopt, log},
        {"cut at a page", file.substr(0, 4 * 4096), std::nullopt},
        {"cut at a page, with a log", file.substr(0, 4 * 4096), log},
        {"cut within the last page", file.substr(0, file.size() - 10), std::nullopt},
        {"not a database", std::string(8192, '?'), log},
        {"a page overwritten", std::string(file).replace(4096, 4096, 4096, '\xff'), std::nullopt},
    };
    int number = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Closes the store, so that the files can be exchanged before the next use opens them.
        Restart();
        fs::remove(File());
        const std::pair<std::string, std::optional<std::string>> files[] = {{"preferences.db", damage.file},
                                                                            {"preferences.db-wal", damage.log}};
        for (const auto& [name, bytes] : files) {
            if (bytes) {
                std::ofstream(File(name)) << *bytes;
            }
        }

        // The first use finds the damage, reports it and goes on with an empty store.
        EXPECT_FALSE(Secure().Has("save"));
        ExpectError("preferences.db is damaged");
        EXPECT_TRUE(Preferences::SetInt("works again", 1));

        // Every damaged pair gets the next number, from damaged-1 up, so earlier finds are never
        // overwritten.
        const std::string folder = File(fmt::format("damaged-{}", ++number));
        ASSERT_EQ(StoreFile::Get().DamagedFolder(), folder);
        for (const auto& [name, bytes] : files) {
            // Compared byte for byte: the files must be moved before anything tries to repair them
            // or to merge the log.
            EXPECT_TRUE(!bytes || ReadFile(folder + '/' + name) == *bytes) << name << " was changed";
        }
    }
}

TEST_F(StorageTest, SecondGame_IsRefusedUntilTheFirstHasQuit) {
    Preferences::SetInt("key", 1);
    // A second store on the same folder stands for a second running game. It is refused while the
    // first holds the folder, and after the quit it reads what the first one wrote.
    StoreFile second(DataFolder());
    EXPECT_THAT([&] { second.Open(); }, FailsWith("already running"));
    Quit();
    EXPECT_EQ(second.Read(Shelf::Plain, "key"), StoredValue(1));
}

TEST_F(StorageTest, UnusableFolderOrFile_IsRefusedAndNotTakenForDamage) {
    std::ofstream(File("a file")) << "text";
    // A file where a folder should be, a folder that does not exist, and no path at all.
    for (const std::string& folder : {File("a file"), File("missing"), std::string()}) {
        EXPECT_THAT([&] { StoreFile(folder).Open(); }, FailsWith("cannot write to the data folder \"" + folder));
    }
    // A folder under the store's own name cannot be opened, but that is no damage, so nothing may
    // be moved to a damaged-1 folder.
    fs::create_directory(File());
    EXPECT_THAT([] { StoreFile::Get().Open(); }, FailsWith("cannot open " + File()));
    EXPECT_FALSE(fs::exists(File("damaged-1")));
}

} // namespace
} // namespace Engine
