/*
 * Saves a character made of three records to bytes and Base64 and reads it back, pinning the start
 * of the byte layout and the refusal of saves from a newer version. Writing and reading must go
 * through the records in the same order, since the data is read back by position.
 */
#include "backend/records/base_serialized_data.h"
#include "backend/records/character_records.h"
#include "backend/records/game_out_of_date_exception.h"
#include "support/engine_test.h"

struct SavedHero : BaseSerializedData {
    int version = 2;
    CharacterAppearanceData appearance;
    CharacterEquipmentData equipment;
    CharacterNameData name;

    // Follows the field, so changing version on one object makes it write, and accept, another
    // save version.
    int SAVE_VERSION() const override { return version; }

    EngineSerializer Serialize() const override {
        EngineSerializer serializer;
        serializer.Serialize(version);
        appearance.Serialize(serializer);
        equipment.Serialize(serializer);
        name.Serialize(serializer);
        return serializer;
    }

    void DeserializeFields(EngineSerializer& serializer, int saveVersion) override {
        appearance.Deserialize(serializer, saveVersion);
        equipment.Deserialize(serializer, saveVersion);
        name.Deserialize(serializer, saveVersion);
    }
};

TEST(CharacterRecords, KeepTheirByteLayoutAndComeBackFromBase64) {
    SavedHero hero;
    hero.appearance.m_Gender = CharacterAppearanceData::Gender::FEMALE;
    hero.equipment.m_ActiveGadgetQuality = 300;
    hero.name = {"Ana", "Bel", "Cruz"};
    // Version 2 is written as four little-endian bytes, 02 00 00 00, and the appearance record
    // follows directly.
    EXPECT_THAT(Hex::Encode(hero.Serialize().GetByteArray()),
                testing::StartsWith("0200000001ffffffff"));

    SavedHero copy;
    copy.Deserialize("");
    EXPECT_FALSE(copy.name.IsNameValid());
    copy.Deserialize(hero.SerializeToBase64String());
    // 300 is beyond the range of a byte and comes back as 255, the top value, not wrapped round to
    // 44.
    EXPECT_EQ(copy.equipment.m_ActiveGadgetQuality, 255);
    EXPECT_EQ(copy.equipment.m_WeaponID, std::nullopt);
    EXPECT_EQ(copy.name.FullName(), "Ana BelCruz");
    EXPECT_TRUE(copy.name.IsNameValid());
}

TEST(CharacterRecords, RefuseANewerVersion) {
    SavedHero future;
    future.version = 3;
    // The reader is a fresh SavedHero at version 2, so the 3 in the data is above what it
    // supports.
    EXPECT_THAT([&] { SavedHero().Deserialize(future.SerializeToBase64String()); },
                testing::ThrowsMessage<GameOutOfDateException>(
                    testing::StartsWith("SavedHero [version 3] was saved using a newer version")));
}
