/*
 * Follows a save blob through its manager, to the server when built with false and to a local file
 * when built with true. Loading comes first in both tests; a change then waits for a later Update,
 * and a load that fails must keep the stored bytes from being overwritten.
 */
#include "backend/records/game_out_of_date_exception.h"
#include "backend/requests/player/storage_requests.h"
#include "backend/save/server_save_data_manager.h"
#include "core/files/local_storage.h"
#include "support/backend_test.h"

using BlobSaves = BackendTest;

TEST_F(BlobSaves, ADirtyBlobReachesTheServerAfterFiveSeconds) {
    SignUp("bluefox1");
    const auto stored = [] {
        FinishRequests();
        return Success<HttpServerResponse_Storage_GetAttribute>(
                   Ask<HttpServerRequest_Storage_GetAttribute>("name", "save"))
            .Value;
    };
    ServerSaveDataManager manager(false);
    manager.LoadData();
    FinishRequests();
    manager.MarkAsDirty();
    manager.Update();
    // The Update right after marking sends nothing yet, so the attribute still reads as unset.
    EXPECT_EQ(stored(), "#EMPTY");
    RunFor(5.1);
    manager.Update();
    EXPECT_EQ(Hex::Encode(Base64::Decode(stored())), "01040000000c000000");
}

TEST_F(BlobSaves, ABlobOfANewerGameIsRefusedAndLeftAlone) {
    const std::string path = LocalStorage::GetFullPath("_offlineSave.bin");
    // Differs from the blob saved in the test above only in its sixth byte, 0d for 0c.
    const Bytes newer = *Hex::TryDecode("01040000000d000000");
    LocalStorage::SaveBytes(path, newer);
    ServerSaveDataManager manager(true);
    std::exception_ptr failure;
    manager.Event_OnDataLoaded.Add(&manager, [&](std::exception_ptr heard) { failure = heard; });
    manager.LoadData();
    // Even a forced save must not write after the refused load.
    manager.SaveImmediately();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), GameOutOfDateException);
    EXPECT_EQ(LocalStorage::ReadBytes(path), newer);
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}
