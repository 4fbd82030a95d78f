#include "convert/storage/raid_groups.h"

#include <algorithm>

#include "convert/one_way.h"
#include "convert/storage/lu_page_choice.h"
#include "pages/storage/raid_groups.h"
#include "unit/unit.h"

namespace qelm {
namespace {

static_assert(sizeof(RaidGroup[QELM_MAX_RAID_GROUPS]) == 2160);

struct CapacityClass {
  uint32_t lastLBA;
  int code;
};

constexpr CapacityClass kCapacityClasses[] = {
    {0x010602D7, 1}, {0x0214B012, 2}, {0x0429B9E4, 4}, {0x08593DB7, 8}};

void readCapacities(const ModeParam3A& page, int number, RaidGroup& group) {
  group.lastLBASet = page.getLastLBASet(number);
  group.lastLBA = page.getLastLBA(number);
  group.rest = page.getRGRest(number);

  const auto* known = std::ranges::find(kCapacityClasses, group.lastLBA, &CapacityClass::lastLBA);
  if (group.lastLBASet == 0 && known != std::end(kCapacityClasses)) {
    group.lastLBASet = known->code;
    group.lastLBA = 0;
  }
}

void readCapacities(const ModeParam3AKX440& page, int number, RaidGroup& group) {
  constexpr uint64_t kBlocksPerUnit = 1024;
  const uint64_t rest = page.getRGRest(number) * kBlocksPerUnit;
  group.rest_h = static_cast<uint32_t>(rest >> 32);
  group.rest = static_cast<uint32_t>(rest);
  group.lumaxcapa = page.getLUmaxcapa(number);
  if (page.getMicro().isAtLeast("0602")) group.minimum_capa = page.getMinimumCapa(number);
}

RaidGroup readGroup(const auto& page, int number) {
  RaidGroup group{.rgnum = number,
                  .level = page.getRaidLevel(number),
                  .port = page.getStartPort(number),
                  .row = page.getStartRow(number),
                  .width = page.getWidth(number),
                  .depth = page.getDepth(number)};
  if (page.getKXType() >= kKX330 && group.level == kRaid0OnPage) group.level = QELM_RAID_0;
  readCapacities(page, number, group);
  return group;
}

// Turns the page as it was read into a request.
template <class Layout>
class Request {
 public:
  Request(Layout page, int deviceType) : page_(page), deviceType_(deviceType) { page_.setInit(0); }

  Result add(const RaidGroup& group) const {
    if (Result rc = checkShape(group)) return rc;
    if (page_.getWidth(group.rgnum) != 0) return kInvalidArgument;
    const bool recoded = group.level == QELM_RAID_0 && page_.getKXType() >= kKX330;
    place(group.rgnum, recoded ? kRaid0OnPage : group.level, group.port, group.row);
    return expand(group);
  }

  Result expand(const RaidGroup& group) const {
    if (Result rc = checkShape(group)) return rc;
    page_.setRGSet(group.rgnum, 1);
    page_.setRGDel(group.rgnum, 0);
    if constexpr (kBeforeKX440) page_.setNoPty(group.rgnum, 0);
    resize(group.rgnum, group.width, group.depth);
    return kSuccess;
  }

  Result remove(int number) const {
    if (!isGroupNumber(number)) return kInvalidArgument;
    page_.setRGSet(number, 1);
    page_.setRGDel(number, 1);
    if (page_.getMicro().isAtLeast(kFreeLuNumbersSince)) page_.setRLUDel(number, 1);
    return kSuccess;
  }

  Result removeAll() const {
    page_.setInit(1);
    for (int i = 0; i < page_.getRaidNum(); ++i) {
      page_.setRGSet(i, 0);
      place(i, 0, 0, 0);
      resize(i, 0, 0);
      if constexpr (kBeforeKX440) page_.setRGRest(i, 0);
    }
    return kSuccess;
  }

  // Every group is cleared before the first is added, so the records can come in any order.
  Result redefine(std::span<const RaidGroup> groups) const {
    for (int i = 0; i < getLimit(); ++i) page_.setWidth(i, 0);
    for (int i = 0; i < getLimit(); ++i) {
      if (Result rc = add(groups[i])) return rc;
    }
    return kSuccess;
  }

 private:
  static constexpr bool kBeforeKX440 = std::is_same_v<Layout, ModeParam3A>;

  int getLimit() const {
    if (page_.getKXType() == kKX330 && deviceType_ == kKX330SmallCabinet) return 6;
    if (page_.getKXType() == kKX440 && deviceType_ == kKX440SmallCabinet) return 7;
    return page_.getRaidNum();
  }

  bool isGroupNumber(int number) const { return inRange(number, 0, getLimit() - 1); }

  Result checkShape(const RaidGroup& group) const {
    const bool sound = isGroupNumber(group.rgnum) && group.width >= 1 && group.depth >= 1;
    return sound ? rgParamCheck(group) : kInvalidArgument;
  }

  void place(int number, int level, int port, int row) const {
    page_.setRaidLevel(number, level);
    page_.setStartPort(number, port);
    page_.setStartRow(number, row);
  }

  void resize(int number, int width, int depth) const {
    page_.setWidth(number, width);
    page_.setDepth(number, depth);
  }

  Layout page_;
  int deviceType_;
};

// `Edit` is called with the Request of the array's model.
template <class Edit>
class RequestWriter final : public SingleStructConverter {
 public:
  explicit RequestWriter(Edit edit) : SingleStructConverter(kRaidGroupPage), edit_(edit) {}

  Result structToParam(ModeParam& target) override {
    return visitLayout<ModeParam3A, ModeParam3AKX440>(target, [&](auto page) {
      return edit_(Request{page, getDeviceType()});
    });
  }

 private:
  Edit edit_;
};

ConverterPtr writerOf(auto edit) { return std::make_unique<RequestWriter<decltype(edit)>>(edit); }

}  // namespace

Result rgParamCheck(const RaidGroup& group) {
  const bool fits =
      fitInBytes(group.rgnum, group.level, group.port, group.row, group.width, group.depth);
  return fits ? kSuccess : kInvalidArgument;
}

ConverterPtr RaidGroupConverter::create(RaidGroupList groups) {
  return makePageReader<ModeParam3A, ModeParam3AKX440>(kRaidGroupPage, [groups](const auto& page) {
    std::ranges::fill(groups, RaidGroup{});
    for (int i = 0; i < page.getRaidNum(); ++i) groups[i] = readGroup(page, i);
  });
}

ConverterPtr RaidGroupConverter::createAdd(const RaidGroup& group) {
  return writerOf([group](auto request) { return request.add(group); });
}

ConverterPtr RaidGroupConverter::createExpand(const RaidGroup& group) {
  return writerOf([group](auto request) { return request.expand(group); });
}

ConverterPtr RaidGroupConverter::createDelete(int number) {
  return writerOf([number](auto request) { return request.remove(number); });
}

ConverterPtr RaidGroupConverter::createAllDelete() {
  return writerOf([](auto request) { return request.removeAll(); });
}

ConverterPtr RaidGroupConverter::createRedefine(
    std::span<const RaidGroup, QELM_MAX_RAID_GROUPS> groups) {
  return writerOf([groups](auto request) { return request.redefine(groups); });
}

}  // namespace qelm
