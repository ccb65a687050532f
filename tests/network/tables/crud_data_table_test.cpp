/*
 * Sends JSON pushes through a CrudDataTableById and compares the exact sequence of events it
 * raises with an expected text. Table subscribes to the single-row and the list events, each of
 * which adds a short mark to the journal, and Apply returns the marks of one push. Rows stay in
 * the table between pushes, so each step builds on the ones before.
 */
#include "network/tables/crud_data_table.h"

#include "network/json/custom_importers.h"
#include "network/records/metagame/world.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

using Row = Ref<AnnouncementData>;

// One record type serves as row, create and update, so all three give their id directly, and a
// delete is nothing but an id.
class Table : public CrudDataTableById<AnnouncementData, int32_t, AnnouncementData, AnnouncementData, int32_t> {
 public:
  Table() {
    OnCreate().Subscribe([this](const Row& row) { journal += fmt::format("+{} ", row->id); });
    // Prints the old title and then the new one, so "a>b" shows that the event still has the row
    // as it was before the merge.
    OnMerge().Subscribe(
        [this](const RowMerge& merge) { journal += fmt::format("{}>{} ", merge.entity->title, merge.update->title); });
    OnDelete().Subscribe([this](const Row& row) { journal += fmt::format("-{} ", row->id); });
    OnCreateList().Subscribe([this](const auto& rows) { journal += fmt::format("created:{} ", rows.Count()); });
    OnMergeList().Subscribe([this](const auto& rows) { journal += fmt::format("merged:{} ", rows.Count()); });
    OnDeleteList().Subscribe([this](const auto& rows) { journal += fmt::format("deleted:{} ", rows.Count()); });
  }

  std::string Apply(std::string_view json) {
    ProcessCrudData(FromJson<Ref<AnnouncementCrudData>>(Json::Parse(json)));
    // Empties the journal as it returns it, so the next push reports its own events only.
    return std::exchange(journal, "");
  }
  bool IgnoreDeleteEvent() const override { return keepsRows; }

  bool keepsRows = false;

 private:
  int32_t CreateToId(const Row& create) const override { return create->id; }
  int32_t UpdateToId(const Row& update) const override { return update->id; }
  int32_t DeleteToId(const int32_t& id) const override { return id; }
  Row CreateRow(const Row& create) override { return create; }
  // The update replaces the row as a whole; fields it lacks are not kept from the old one.
  Row MergeRow(const Row&, const Row& update) override { return update; }

  std::string journal;
};

TEST(CrudTable, AppliesThePartsOfAPushInOrder) {
  // The first push shows that the order of the keys does not matter: the list is applied first,
  // then create, update and delete. It fills the table with 0 and 1, adds 2, retitles 0 and
  // removes 1, which leaves 0 and 2.
  const struct {
    const char *push, *told;
  } story[] = {
      {R"({"delete":1,"update":{"id":0,"title":"b"},"create":{"id":2},"list":[{"id":0,"title":"a"},{"id":1}]})",
       "deleted:0 +0 +1 created:2 +2 created:1 a>b merged:1 -1 deleted:1 "},
      {R"({"list":null,"delete":null})", ""},
      {R"({"update":{"id":9},"delete":9})", "merged:0 deleted:0 "},
      {R"({"update":{"id":0,"title":"c"}})", "b>c merged:1 "},
      {R"({"create":{"id":0}})", "+0 created:1 "},
      {R"({"list":[]})", "-0 -2 deleted:2 created:0 "},
  };
  // One table takes all the steps. Null parts raise nothing, while ids that are not there raise
  // list events with a count of 0. Creating 0 again replaces it, as it is deleted just once later.
  // An empty list, unlike a null one, clears the table.
  Table table;
  for (const auto& [push, told] : story) EXPECT_EQ(table.Apply(push), told) << push;
}

TEST(CrudTable, OneThatIgnoresDeletesStillTakesAWholeList) {
  Table table;
  table.keepsRows = true;
  // The delete is dropped without an event, not even a count of 0.
  EXPECT_EQ(table.Apply(R"({"create":{"id":1},"delete":1})"), "+1 created:1 ");
  EXPECT_TRUE(table.GetById(1));
  table.Apply(R"({"list":[]})");
  EXPECT_FALSE(table.GetById(1));
}

TEST(CrudTable, AFailingSubscriberCostsALogLineAndNeitherARowNorTheOthersNotice) {
  Table table;
  table.Apply(R"({"list":[{"id":1},{"id":2}]})");
  LogCapture log;
  // Added after the first push, so that it throws for the deletes of the next push alone.
  table.OnDelete().Subscribe([] { throw std::runtime_error("careless"); });
  // The whole list still replaces the old rows, and the subscribers after the careless one hear of every step.
  EXPECT_EQ(table.Apply(R"({"list":[{"id":3}],"update":{"id":3,"title":"b"},"delete":3})"),
            "-1 -2 deleted:2 +3 created:1 >b merged:1 -3 deleted:1 ");
  EXPECT_EQ(table.GetAll().Count(), 0);
  // One line for each deleted row: 1 and 2 when the list replaced them, and 3 by the delete.
  EXPECT_EQ(log.Count("careless"), 3);
}

}  // namespace

}  // namespace tarvil
