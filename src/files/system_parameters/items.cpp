/*
 * Describes the system parameters of an array as trees of items, each pairing a printed name with
 * a value in the caller's WizardParam. The three public functions give the common, the
 * per-controller and the closing section. The first two build a short-lived Table, which chooses
 * the items by model, microprogram revision and fibre mode and fixes their order. Conditions and
 * pointers in the result refer to the WizardParam, so it must outlive the sections, while the
 * Table need not. Some conditions are worked out while building, others only when they are tested,
 * because they depend on parameters that may change in between.
 */
#include "files/system_parameters/items.h"

namespace qelm::sysparam {
namespace {

using Items = std::vector<Item>;

constexpr std::string_view kPorts[QELM_WZ_PORTS] = {"Port A", "Port B", "Port C", "Port D"};
// Indexed by controller and then by port, so [1][0] is "Port 1A". These names serve where one
// heading covers both controllers, and kPorts where the port alone is named. There is room for two
// ports to a controller, which byControllerPort must not exceed.
constexpr std::string_view kControllerPorts[kControllers][2] = {{"Port 0A", "Port 0B"},
                                                                {"Port 1A", "Port 1B"}};
constexpr std::string_view kRows[QELM_WZ_DRIVE_ROWS] = {"Row 0", "Row 1", "Row 2",
                                                        "Row 3", "Row 4", "Row 5"};

// The value is taken over by move, and the items below it hang under this line in the tree.
Item line(const Label& name, Value value, Items below = {}) {
  return {.name = name, .value = std::move(value), .below = std::move(below)};
}

// Makes an item without a value of its own, whose flags are split into groups. The callers put
// flags of different parameter words into different groups, or into the items below.
Item options(const Label& name, std::vector<Items> groups, Items below = {}) {
  return {.name = name, .value = {}, .groups = std::move(groups), .below = std::move(below)};
}

// Used for lines that came with some microprogram revision. Each use adds a when() with that
// condition.
Item optionalLine(const Label& name, Value value) {
  return line(name, std::move(value)).with(Presence::Optional);
}

// The items of one array's list. Each model's sections choose from them and give their order.
class Table {
 public:
  // Keeps references to the unit and the parameters, and config_ is a part of the same parameters,
  // not a copy. Model and fibre mode are read once and hold for the whole table.
  Table(const Unit& unit, WizardParam& param)
      : unit_(unit),
        param_(param),
        config_(param.dual_conf),
        model_(unit.getKXType()),
        fibre_(unit.isFibreMode()) {}

  // The first member of each pair is the parameter's key, the second its item. Drive capacity,
  // spare disks, buzzer and reset mode are listed for this model alone.
  Section commonKX220() const {
    return {{kParamStartup, startup()},
            {kParamSpareDisk, spareDisk()},
            {kParamHostConnection, connectionModeKX220()},
            {kParamSerialNumber, line("Serial Number", serialNumber(config_.serial))},
            {kParamDriveCapacity, driveCapacity()},
            {kParamOption1, option1KX220()},
            {kParamOption2, option2KX220()},
            {kParamStriping, striping()},
            {kParamBuzzer, line("Buzzer", offFlag(param_.mode_param.buzzer, 0x80))},
            {kParamLuSizeReport, luSizeReport()},
            {kParamResetMode, resetMode()},
            {kParamProcessorFailures, processorFailures()},
            {kParamInquiry, inquiry()},
            {kParamCacheMode, cacheMode()}};
  }

  // The host connection key occurs three times here, twice near the start and once at the very
  // end, so a key does not identify a single item. Lines with when() depend on the revision or on
  // the fibre mode.
  Section commonKX330() const {
    constexpr Label kSerialNumber = Label{"Serial Number"}.untagged();
    return {{kParamStartup, startup()},
            {kParamHostConnection, connectionMode1KX330()},
            {kParamHostConnection, connectionMode2KX330()},
            {kParamSerialNumber, line(kSerialNumber, serialNumber(config_.serial))},
            {kParamShutdownDelay, delay().with(Presence::Optional).when(since("0509"))},
            {kParamOption1, option1()},
            {kParamOption2, option2KX330()},
            {kParamStriping, striping()},
            {kParamLuSizeReport, luSizeReport().when(!fibre_)},
            {kParamProcessorFailures, processorFailures()},
            {kParamInquiry, inquiry()},
            {kParamWebTitle, title().with(Presence::Optional).when(since("0503"))},
            {kParamCacheMode, cacheMode()},
            {kParamHostConnection, separation().with(Presence::Optional).when(since("0503"))}};
  }

  // Has no serial number, host connection, striping, LU size report or cache mode, which both
  // other models list. The first Option 1 entry is a bare heading marked Unwritten and shares its
  // key with the real one after it.
  Section commonKX440() const {
    return {{kParamStartup, startup()},
            {kParamShutdownDelay, delay()},
            {kParamOption1, heading("Additional Battery Unit Mode").with(Presence::Unwritten)},
            {kParamOption1, option1()},
            {kParamOption2, option2KX440()},
            {kParamProcessorFailures, processorFailures()},
            {kParamInquiry, inquiry()},
            {kParamWebTitle, title()}};
  }

  // The controller number is used as an index without a check, so it must be valid for each of the
  // per-controller arrays.
  Section controller(int ctl) const {
    const Section everyModel{{kParamErrorOutput, errorOutput(param_.ctl_opt[ctl])},
                             {kParamWriteVerify, writeVerify(param_.ctl_opt[ctl])},
                             {kParamLan, lan(param_.lan_conf[ctl])}};
    // A KX440 has just these three, so its port types, target IDs and ROM responses are not
    // touched.
    if (model_ == kKX440) return everyModel;

    WZPortType& ports = param_.port_type[ctl];
    // The target ID item has no value. It carries a pointer to the controller's target record
    // instead.
    Section section{
        {kParamTargetId, {.name = "Target ID", .value = {}, .targets = &param_.target_id[ctl]}},
        {kParamPortType, model_ == kKX220 ? portTypeKX220(ports) : portTypeKX330(ports)},
        {kParamRomResponse, romResponse(param_.rom_response[ctl])},
        {kParamSaveDataPointer, saveDataPointer(param_.rom_response[ctl])},
        {kParamControllerId, identifier(ctl)}};
    // The shared items go between the port settings and the transfer rates, which must stay last
    // to keep the order of the list.
    section.insert(section.end(), everyModel.begin(), everyModel.end());
    section.push_back({kParamTransferRate, transferRates(param_.sync_control[ctl])});
    return section;
  }

 private:
  // The gate itself counts: "0509" holds on 0509 and on what follows it.
  bool since(const Revision& gate) const { return unit_.getMicro().isAtLeast(gate); }

  // A heading over one line for each port of a controller.
  Item byPort(const Label& name, const std::function<Value(int port)>& valueOf) const {
    // The function is called at once for each port and not kept, so it may capture locals by
    // reference. The value that it returns is kept, so that one must not refer to locals.
    Item item = heading(name);
    for (int port = 0; port < unit_.getMaxPort(); ++port) {
      item.below.push_back(line(fixed(kPorts[port]), valueOf(port)));
    }
    return item;
  }

  // The same for the ports of both controllers of a KX330.
  Item byControllerPort(const Label& name,
                        const std::function<Item(const Label&, int ctl, int port)>& itemOf) const {
    // Runs through all ports of controller 0 before those of controller 1: 0A, 0B, 1A, 1B. It
    // takes a function that makes a whole item, not just a value, because in one of its uses each
    // port has a list of flags below it.
    Item item = heading(name);
    for (int ctl = 0; ctl < unit_.getControllerCount(); ++ctl) {
      for (int port = 0; port < unit_.getMaxPort(); ++port) {
        item.below.push_back(itemOf(fixed(kControllerPorts[ctl][port]), ctl, port));
      }
    }
    return item;
  }

  // A KX220 needs the option to take over IDs in dual active mode alone, the later models in any
  // mode. On a KX220 a mode that takes them over shares no data.
  Item startup() const {
    // The conditions below capture this reference by reference, so they see the attribute as it is
    // when they are tested. All else is copied into them, because they outlive this function.
    int& attribute = config_.startup_attr;
    const bool kx220 = model_ == kKX220;
    const bool hasOption = config_.id_taking_over != 0;
    // In hot standby without the option, a KX220 may take over IDs and a KX330 may not. In single
    // mode neither may, even with the option.
    const Condition canTakeOver = [=, &attribute] {
      return attribute != QELM_STARTUP_SINGLE && (hasOption || (kx220 && !isDualActive(attribute)));
    };
    // Holds a copy of the condition above, so the option is weighed here too, not only the
    // attribute.
    const Condition takesOverActive = [=, &attribute] {
      return attribute == QELM_STARTUP_DUAL_ACTIVE_TAKE_OVER && canTakeOver();
    };
    // In hot standby with take-over, a KX330 can still share data and a KX220 cannot. Single mode
    // rules it out on every model.
    const Condition canShare = [=, &attribute] {
      const bool takesOver = takesOverActive() || attribute == QELM_STARTUP_HOT_STANDBY_TAKE_OVER;
      return attribute != QELM_STARTUP_SINGLE && !(kx220 && takesOver);
    };
    // The default controller of a port applies only in dual active mode with take-over. The
    // reference capture is harmless, as byPort calls this before startup returns, and the
    // condition is handed on to the value.
    const auto defaultController = [&](int port) {
      return controllerNumber(config_.port_d_ctl[port]).onlyIf(takesOverActive);
    };

    constexpr Label kDataShare = "Data Share Mode";
    // The startup mode and the take-over line below it work on the same attribute word, so a
    // change through one is seen by the other and by all three conditions.
    return line("System Startup Attribute", startupMode(attribute),
                {line("SCSI ID/Port ID Take-over Mode", takeOver(attribute).onlyIf(canTakeOver)),
                 byPort("Default Controller", defaultController),
                 line(model_ == kKX440 ? kDataShare.untagged() : kDataShare,
                      choice(config_.data_share, {{"Not Used", 0}, {"Used", 8}}, "Not Used")
                          .onlyIf(canShare))});
  }

  Item spareDisk() const {
    return line("Spare Disk",
                choice(config_.spare_disk, {{"One spare disk is valid", QELM_SPARE_ONE},
                                            {"Two spare disks are valid", QELM_SPARE_TWO},
                                            {"Spare disk not mounted", QELM_SPARE_NONE}}));
  }

  // The third member of an alternative says whether it is offered: modes 16 and 24 exist only
  // without fibre. Both the KX220 and the KX330 use this table, each with its own field.
  Value connectionMode(int& mode) const {
    return choice(mode, {{"Standard Mode", 0},
                         {"Open VMS Mode", 1},
                         {"Wolfpack Mode", 2},
                         {"TRESPASS Mode", 4},
                         {"IBM 7135 I/O path switch Mode", 16, !fibre_},
                         {"NCR I/O path switch Mode", 24, !fibre_}});
  }

  // A KX220 has a single mode for all its ports, so one line stands where a KX330 has one for each
  // port.
  Item connectionModeKX220() const {
    return heading("Host Connection Mode 1",
                   {line(fixed("All Port"), connectionMode(config_.connection_mode))});
  }

  Item connectionMode1KX330() const {
    constexpr Label kHeading = Label{"Host Connection Mode 1"}.untagged();
    return byControllerPort(kHeading, [&](const Label& name, int ctl, int port) {
      // These arrays are indexed by port first and controller second, the reverse of the name
      // table and of port_type. Swapping them would mix up ports 0B and 1A.
      return line(name, connectionMode(config_.port_cnnct_mode1[port][ctl]));
    });
  }

  Item connectionMode2KX330() const {
    // Each port gets a heading with its flags below, drawn from two words: its own connection mode
    // and the common option word of its port type.
    return byControllerPort("Host Connection Mode 2", [&](const Label& name, int ctl, int port) {
      return heading(name, connectionFlags(config_.port_cnnct_mode2[port][ctl],
                                           param_.port_type[ctl].port_option[port].common));
    });
  }

  Items connectionFlags(int& mode, int& option) const {
    // The mask picks the bit, and the flag applies only in fibre mode. It is called only within
    // this function, so capturing by reference is enough.
    const auto onFibre = [&](int& word, uint32_t mask) { return flag(word, mask).onlyIf(fibre_); };
    // Kept for compatibility: before "0507" an import takes this line from any array.
    const Presence hpMode2 = config_.hp2_support == 1 ? Presence::Optional
                             : since("0507")          ? Presence::Absent
                                                      : Presence::Unwritten;
    // Each line owns one bit of its word. The last three use the option word, so their 0x8000 and
    // 0x2000 are not the bits of the first two lines. A new line needs a free bit, and a when() if
    // older revisions lack it.
    return {
        line("VxVM DMP mode enable", flag(mode, 0x8000)),
        line("ODE Mapper mode enable", flag(mode, 0x2000).onlyIf(!fibre_)),
        line("HP Connection mode enable", onFibre(mode, 0x1000)),
        line("Report inquiry page 83H", flag(mode, 0x0800)),
        line("UA(06/2A00) suppress mode enable", flag(mode, 0x0400)),
        optionalLine("ZOKAR mode enable", flag(mode, 0x0200)).when(since("0503")),
        optionalLine("WUBO convert mode enable", flag(mode, 0x0100)).when(since("0503")),
        optionalLine("Standard INQUIRY data expand mode", flag(mode, 0x0080)).when(since("0507")),
        line("HP Connection mode2 enable", onFibre(mode, 0x0040)).with(hpMode2),
        optionalLine("Product ID KX220 mode", flag(mode, 0x0020)).when(since("0507")),
        optionalLine("HBA WWN Report Mode", onFibre(mode, 0x0010)).when(since("0509")),
        optionalLine("NACA Mode", onFibre(mode, 0x0008)).when(since("050A")),
        optionalLine("SUN Cluster Connection Mode", flag(mode, 0x0004)).when(since("050B")),
        optionalLine("Persistent RSV Cluster Mode", flag(mode, 0x0002)).when(since("050E")),
        optionalLine("ftServer Connection Mode 1", onFibre(option, 0x8000)).when(since("050E/N")),
        optionalLine("ftServer Connection Mode 2", onFibre(option, 0x4000)).when(since("050E/N")),
        optionalLine("VJT Read Command Reject Mode", onFibre(option, 0x2000)).when(since("050F"))};
  }

  // A KX440 takes this line as it is, while a KX330 makes it optional and ties it to a revision.
  Item delay() const { return line("Delay Planned Shutdown", shutdownDelay(config_.delay_time)); }

  // Row 0 cannot be set.
  Item driveCapacity() const {
    Item item = heading("Drive Capacity");
    for (int row = 0; row < QELM_WZ_DRIVE_ROWS; ++row) {
      // Row 0 stays in the list with its capacity, only wrapped as a value for display.
      const Value capacity = rowCapacity(param_.drive_capacity.row[row]);
      item.below.push_back(line(fixed(kRows[row]), row == 0 ? shownOnly(capacity) : capacity));
    }
    return item;
  }

  // Shared by both forms of Option 1: on a KX220 it closes the first group, on the other models it
  // is the only line.
  Item driveDetach() const {
    return line("Drive Detach mode enable", flag(param_.option.common, 0x08));
  }

  Item option1KX220() const {
    // The names bind to the members of the option record by position, not by name, so the order of
    // its members matters. The reference makes the flags work on the parameters themselves and not
    // on a copy.
    auto& [common, scsi, fibre] = param_.option;
    return options("Option 1",
                   {{line("VxVM DMP mode enable", flag(common, 0x40)),
                     line("YUSK mode enable", flag(common, 0x20)),
                     line("SUN Solaris2.5.1 mode enable", flag(common, 0x10)), driveDetach()},
                    {line("TV8200 mode enable", flag(scsi, 0x80).onlyIf(!fibre_)),
                     line("ODE Mapper mode enable", flag(scsi, 0x40).onlyIf(!fibre_))}},
                   {line("HP Connection mode enable", flag(fibre, 0x08).onlyIf(fibre_))});
  }

  // For the KX330 and KX440, where the other flags of the KX220's Option 1 are not part of this
  // item.
  Item option1() const {
    constexpr Label kHeading = Label{"Option 1"}.untagged();
    return heading(kHeading, {driveDetach()});
  }

  // A KX440 keeps only three of these: PROCOM mode, the status report and the Turbo LU warning.
  // The inquiry page, UA suppress and ZOKAR lines are for a KX220 alone, because a KX330 has them
  // for each port in connectionFlags.
  Items commonOptions2() const {
    int& common = param_.e_option.common;
    const bool kx220 = model_ == kKX220;
    return {line("Multipath(Controller)", flag(common, 0x4000)).when(model_ != kKX440),
            line("Report inquiry page 83H", flag(common, 0x2000)).when(kx220),
            line("PROCOM mode enable", flag(common, 0x1000)),
            line("Report status (normal / warning)", flag(common, 0x0800)),
            line("Multipath (Array Unit)", flag(common, 0x0400)).when(model_ != kKX440),
            line("Turbo LU Warning", flag(common, 0x0200)),
            line("UA(06/2A00) suppress mode enable", flag(common, 0x0100)).when(kx220),
            optionalLine("ZOKAR mode enable", flag(common, 0x0040)).when(kx220 && since("040A/S"))};
  }

  // The second group works on the fibre word of the same record and applies only in fibre mode.
  // The first works on the common word.
  Item option2KX220() const {
    int& fibre = param_.e_option.fibre;
    return options("Option 2",
                   {commonOptions2(),
                    {line("SGI mode enable", flag(fibre, 0x80).onlyIf(fibre_)),
                     line("Port ID Take-over Mode", flag(fibre, 0x40).onlyIf(fibre_))}});
  }

  Item option2KX330() const {
    int& common = param_.e_option2.common;
    // NX mode exists in 0507, is missing in 0508 and is there again from 0509, so a plain lower
    // limit would not do.
    const bool hasNx = since("0507") && unit_.getMicro().versionCompare("0508") != 0;
    // The group uses e_option and the lines below it e_option2, two separate words, so equal masks
    // do not collide. RAID3 mode sits in the fibre word of the second record and has a fibre
    // condition besides its revision.
    return options(
        "Option 2", {commonOptions2()},
        {optionalLine("NX Mode", flag(common, 0x8000)).when(hasNx),
         optionalLine("Auto Reconstruction Mode", flag(common, 0x4000)).when(since("0509")),
         optionalLine("Forced Write Through Mode", flag(common, 0x2000)).when(since("0509")),
         optionalLine("Changing Logical Unit Mode 1", flag(common, 0x1000)).when(since("050E/M")),
         optionalLine("Multiple Stream Mode", flag(common, 0x0800)).when(since("050E/Q")),
         optionalLine("RAID3 Mode", flag(param_.e_option2.fibre, 0x80).onlyIf(fibre_))
             .when(since("0509"))});
  }

  // The first five lines use the same bits as on a KX330, but here they need no revision. Only the
  // separate write and read modes do.
  Item option2KX440() const {
    int& common = param_.e_option2.common;
    return options(
        "Option 2", {commonOptions2()},
        {line("NX Mode", flag(common, 0x8000)),
         line("Auto Reconstruction Mode", flag(common, 0x4000)),
         line("Forced Write Through Mode", flag(common, 0x2000)),
         line("Changing Logical Unit Mode 1", flag(common, 0x1000)),
         line("Multiple Stream Mode", flag(common, 0x0800)),
         optionalLine("Multiple Stream Mode (Write)", flag(common, 0x0400)).when(since("0601/M")),
         optionalLine("Multiple Stream Mode (Read)", flag(common, 0x0200)).when(since("0601/M"))});
  }

  Item striping() const {
    // Not a constant like most labels here, since one of its members depends on the model.
    Label name = "Data Striping Size";
    name.taggedInEnglish = model_ == kKX330;  // kept for compatibility
    return line(
        name, choice(param_.mode_param.striping,
                     {{fixed("16KB"), 1}, {fixed("32KB"), 2}, {fixed("64KB"), 3}}, fixed("64KB")));
  }

  // The value never applies in fibre mode. A KX330 also ties the whole item to that condition,
  // while a KX220 lists it either way.
  Item luSizeReport() const {
    return line("LU Size Report to the Host",
                choice(param_.mode_param.lu_size_report, {{"Auto Adjust", 0}, {"Not Adjust", 1}},
                       "Not Adjust")
                    .onlyIf(!fibre_));
  }

  Item resetMode() const {
    return line("SCSI Reset/LIP Mode for all Ports", offFlag(param_.mode_param.reset, 0x40));
  }

  // The first word stands for a clear bit and the second for a set one, as with every two-word
  // flag here: 0x80 means "Shutdown the System".
  Item processorFailures() const {
    return line("Operation if the Processor failures Occurs",
                flag(param_.mode_param.failures, 0x80, "Reset a Fault", "Shutdown the System"));
  }

  Item inquiry() const {
    // The same record also holds the web title, the cache mode and the link separation, which are
    // items of their own further down.
    WZInquiry& data = param_.inquiry;
    const Value version = flag(data.ansi_version, 0x20, fixed("SCSI-2"), fixed("SCSI-3"));
    return heading(
        "INQUIRY Information",
        {line("Command Queuing", offFlag(data.command_que, 0x08)),
         line("ANSI Version", version.onlyIf(!fibre_)).when(model_ != kKX440),
         line("Vendor ID", inquiryText(data.vendor)), line("Product ID", inquiryText(data.product)),
         line("ROM Microprogram Version", inquiryText(data.rom_micro)),
         line("RAM Microprogram Version", inquiryText(data.ram_micro))});
  }

  // The heading and the one line below it have the same name, so the name alone does not tell them
  // apart.
  Item title() const {
    return heading("Web Title", {line("Web Title", webTitle(param_.inquiry.web_title))});
  }

  // The two sequential modes are offered on a KX220 only. 12 is the sum of the random and the
  // sequential code, but the four are compared as whole numbers, not bit by bit.
  Item cacheMode() const {
    const bool kx220 = model_ == kKX220;
    return line("Cache Mode",
                choice(param_.inquiry.cache_mode, {{"All OFF", 0},
                                                   {"Random mode", 4},
                                                   {"Sequential mode", 8, kx220},
                                                   {"Random & Sequential mode", 12, kx220}}));
  }

  // The value applies in fibre mode only, on top of the revision that commonKX330 asks for.
  Item separation() const {
    return heading(
        "Host Connection Mode",
        {line("Link Separation", linkSeparation(param_.inquiry.link_separation).onlyIf(fibre_))});
  }

  Item portTypeKX220(WZPortType& ports) const {
    static constexpr int kMultiple = 0x80;
    // Looks at the port type when it is tested, not when the list is built, because the line for
    // the port type in this same item can change it. The fibre condition is fixed by the unit and
    // is passed as a plain bool.
    const Condition isMultiple = [&ports] { return (ports.port_type & kMultiple) != 0; };
    const auto reset = [&](int port) {
      return offFlag(ports.port_mode[port], 0x40).onlyIf(isMultiple);
    };
    // Makes one heading with a line for each port. The bits are in the fibre word of the port's
    // option, whereas a KX330 uses the common word.
    const auto option = [&](const Label& name, uint32_t mask) {
      return byPort(
          name, [&](int port) { return flag(ports.port_option[port].fibre, mask).onlyIf(fibre_); });
    };
    return heading(
        kPortType,
        {line(kPortType.untagged(), flag(ports.port_type, kMultiple, "Normal", "Multiple")),
         byPort("Reset/LIP Mode", reset),
         heading("Port Option",
                 {option("SGI mode enable", 0x80), option("HP Connection mode enable", 0x40)})});
  }

  Item portTypeKX330(WZPortType& ports) const {
    // The mask is unsigned because 0x80000000 does not fit into a signed 32-bit integer. `applies`
    // is settled while building: true for modes of every connection, fibre_ for those that need
    // fibre.
    const auto option = [&](const Label& name, uint32_t mask, bool applies) {
      return byPort(name, [&](int port) {
        return flag(ports.port_option[port].common, mask).onlyIf(applies);
      });
    };
    // Seven separate bits, from 0x80000000 down to 0x02000000, though not listed in that order.
    // Only the last mode depends on a revision, so with() and when() act on its whole heading and
    // not on single ports.
    const Items items{option("Reset/LIP Mode(Signal)", 0x20000000, true),
                      option("Reset/LIP Mode(Process)", 0x40000000, true),
                      option("LIP Port All Reset Mode", 0x80000000, fibre_),
                      option("Target Reset (Bus Device Reset) Mode", 0x10000000, true),
                      option("Reserve Mode", 0x08000000, true),
                      option("Logical Unit Reset Mode", 0x04000000, fibre_),
                      option("Third Party Process Logout Mode", 0x02000000, fibre_)
                          .with(Presence::Optional)
                          .when(since("0504"))};
    return heading(kPortType, {heading("Port Option", items)});
  }

  // A clear bit answers "Busy", a set one "Not Ready". It has no meaning in fibre mode.
  Item romResponse(WZRomResponse& response) const {
    return line("ROM Pseudo-response command processing",
                flag(response.mode, 0x10, fixed("Busy"), fixed("Not Ready")).onlyIf(!fibre_));
  }

  Item saveDataPointer(WZRomResponse& response) const {
    // Built once and used for every port. 0x60 is 0x20 and 0x40 together, so "After Data and Cmd"
    // combines the two codes before it.
    const std::vector<Alternative> words{{"Nothing", 0},
                                         {"Only After Data", 0x20},
                                         {"Only After Cmd", 0x40},
                                         {"After Data and Cmd", 0x60}};
    return byPort("Save Data pointer response", [&](int port) {
      return choice(response.port_save_data[port], words).onlyIf(!fibre_);
    });
  }

  // Two default names are enough, as a KX440 returns from controller before this is called.
  Item identifier(int ctl) const {
    const std::string_view defaultName = model_ == kKX220 ? "KX220-00" : "KX330-00";
    return line("Controller Identifier",
                controllerIdentifier(param_.ctl_opt[ctl], ctl, defaultName));
  }

  // Needs nothing from the table and is therefore static. The codes 0, 8 and 24 share a bit, so
  // they are told apart as whole values and not by a mask.
  static Item errorOutput(WZControllerOption& option) {
    return line(
        "RS232C Error Information Outflow Mode",
        choice(option.error_out_mode, {{kOff, 0}, {"ON (NORMAL)", 8}, {"ON (VESPRIN)", 24}}));
  }

  static Item writeVerify(WZControllerOption& option) {
    return line("Write & Verify Execution Mode", offFlag(option.write_verify_mode, 0x20));
  }

  // The switch for the connection is listed on a KX220 only. The Ether address appears as a value
  // for display, unlike the three addresses above it.
  Item lan(WZLanConfig& port) const {
    return heading(
        "LAN Const",
        {line("Connect LAN", flag(port.lan_connect, 0x80, kNo, kYes)).when(model_ == kKX220),
         line("DHCP", flag(port.dhcp_mode, 0x80)), line("IP Address", address(port.ip_address)),
         line("Subnet Mask", address(port.subnet)), line("Default Gateway", address(port.gateway)),
         line("Ether Address", shownOnly(address(port.ether)))});
  }

  // The model is passed on because the rates of a KX220 are handled differently. None apply in
  // fibre mode.
  Item transferRates(WZSyncControl& sync) const {
    return byPort("SCSI transfer rate", [&](int port) {
      return transferRate(sync.port_val[port], model_ == kKX220).onlyIf(!fibre_);
    });
  }

  const Unit& unit_;
  WizardParam& param_;
  WZDualConfig& config_;
  Model model_;
  bool fibre_;
};

}  // namespace

Section commonSection(const Unit& unit, WizardParam& param) {
  // May be local, since the sections hold no reference to it, only to the parameters.
  const Table table{unit, param};
  switch (unit.getKXType()) {
    case kKX440: return table.commonKX440();
    case kKX330: return table.commonKX330();
    default: return table.commonKX220();
  }
}

Section controllerSection(const Unit& unit, WizardParam& param, int ctl) {
  return Table{unit, param}.controller(ctl);
}

// Empty on a KX440. The other models get a bare heading under the import key, then the FD backup
// line, in that order.
Section closingSection(const Unit& unit, WizardParam& param) {
  if (unit.getKXType() == kKX440) return {};
  return {{kImportHeading, heading("--- Parameter ---")},
          {kParamFdBackup, line("FD Back UP", fdBackup(param.fd_backup))}};
}

}  // namespace qelm::sysparam
