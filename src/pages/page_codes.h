// The codes of the arrays' vendor pages.
#pragma once

namespace qelm {

// The page whose sub-pages hold everything that the first fourteen had no room for.
inline constexpr int kExtendedPageCode = 0x3E;

// A mode page to read or write.
struct PageId {
  int code;
  int extCode = 0;            // the sub-page; matters for the extended page alone
  int lun = 0;                // for the pages that exist once per logical unit
  bool errorThrough = false;  // a failed read leaves the page out, instead of ending the call

  constexpr PageId ofLun(int number) const { return {code, extCode, number, errorThrough}; }
  constexpr PageId optional() const { return {code, extCode, lun, true}; }

  constexpr bool isExtended() const { return code == kExtendedPageCode; }

  // Sub-pages from 0x80 are too large for one command, and travel in pieces.
  constexpr bool isSplit() const { return isExtended() && extCode > 0x7F; }

  // Whether both name the same page, of whichever logical unit.
  constexpr bool operator==(const PageId& other) const {
    return code == other.code && (!isExtended() || extCode == other.extCode);
  }
};

constexpr PageId subPage(int extCode) { return {kExtendedPageCode, extCode}; }

// clang-format off
inline constexpr PageId kDriveConfigurationPage  {0x30};
inline constexpr PageId kLuDefinitionPage        {0x31};
inline constexpr PageId kDriveModePage           {0x32};
inline constexpr PageId kStatusPage              {0x33};
inline constexpr PageId kReconstructionPage      {0x34};
inline constexpr PageId kOnlineVerifyPage        {0x35};
inline constexpr PageId kRestorationPage         {0x36};
inline constexpr PageId kLuConditionPage         {0x37};
inline constexpr PageId kHostPortPage            {0x38};
inline constexpr PageId kWarningPage             {0x39};
inline constexpr PageId kRaidGroupPage           {0x3A};
inline constexpr PageId kSystemPage              {0x3B};
inline constexpr PageId kTurboLuPage             {0x3C};
inline constexpr PageId kSnmpPageKX110           {0x3D};

// A name that ends in "Ex" is the page's form in the KX330's 128-LU mode.
inline constexpr PageId kOptionPage                  = subPage(0x01);
inline constexpr PageId kWizardSystemPage            = subPage(0x03);
inline constexpr PageId kWizardController0Page       = subPage(0x04);
inline constexpr PageId kWizardController1Page       = subPage(0x05);
inline constexpr PageId kSnmpAndCouplingPage         = subPage(0x06);
inline constexpr PageId kFormatProgressPage          = subPage(0x07);
inline constexpr PageId kDriveInquiryPage            = subPage(0x08);
inline constexpr PageId kSecondSystemPage            = subPage(0x09);
inline constexpr PageId kSecondController0Page       = subPage(0x0A);
inline constexpr PageId kSecondController1Page       = subPage(0x0B);
inline constexpr PageId kLoginPage                   = subPage(0x0C);
inline constexpr PageId kSpareRequestPage            = subPage(0x11);
inline constexpr PageId kSpareDrivePage              = subPage(0x12);
inline constexpr PageId kClockPage                   = subPage(0x13);
inline constexpr PageId kFibrePortPage               = subPage(0x14);
inline constexpr PageId kLuTablePage                 = subPage(0x16);
inline constexpr PageId kPinnedDataPage              = subPage(0x17);
inline constexpr PageId kPortOptionPage              = subPage(0x18);
inline constexpr PageId kCommandDevicePage           = subPage(0x20);
inline constexpr PageId kPairTablePage               = subPage(0x21);
inline constexpr PageId kIntegrationRequestPage      = subPage(0x22);
inline constexpr PageId kIntegratedLuPage            = subPage(0x23);
inline constexpr PageId kRemotePathRequestPage       = subPage(0x24);
inline constexpr PageId kRemotePathPage              = subPage(0x25);
inline constexpr PageId kTargetMappingPageEx         = subPage(0x28);
inline constexpr PageId kWizardController0PageEx     = subPage(0x29);
inline constexpr PageId kWizardController1PageEx     = subPage(0x2A);
inline constexpr PageId kFormatProgressPageEx        = subPage(0x2B);
inline constexpr PageId kSecondController0PageEx     = subPage(0x2C);
inline constexpr PageId kSecondController1PageEx     = subPage(0x2D);
inline constexpr PageId kFibrePortPageEx             = subPage(0x2E);
inline constexpr PageId kLuTablePageEx               = subPage(0x2F);
inline constexpr PageId kPinnedDataPageEx            = subPage(0x30);
inline constexpr PageId kPairTablePageEx             = subPage(0x31);
inline constexpr PageId kIntegratedLuPageEx          = subPage(0x32);
inline constexpr PageId kUnitIdentifierPage          = subPage(0x34);
inline constexpr PageId kHostGroupPage               = subPage(0x35);
inline constexpr PageId kReallocationRequestPage     = subPage(0x36);
inline constexpr PageId kFormatRequestPage           = subPage(0x37);
inline constexpr PageId kFormatStatusListPage        = subPage(0x38);
inline constexpr PageId kOnlineSystemPage            = subPage(0x39);
inline constexpr PageId kOnlineTuningPage            = subPage(0x3A);
inline constexpr PageId kTuningPage                  = subPage(0x3B);
inline constexpr PageId kMirrorPairPage              = subPage(0x3C);
inline constexpr PageId kLuMappingPage               = subPage(0x80);
inline constexpr PageId kWwnSecurityPage             = subPage(0x81);
inline constexpr PageId kIntegratedLuPageKX440       = subPage(0x82);
inline constexpr PageId kFibrePortPageKX440          = subPage(0x83);
// clang-format on

// The pages that travel with the 10-byte commands, and so behind the 16-byte header.
constexpr bool isGroup2(PageId page) {
  return page.isExtended() || page == kStatusPage || page == kHostPortPage ||
         page == kRaidGroupPage || page == kSnmpPageKX110;
}

enum DiagPageCode : int {
  kDriveCommandDiag = 0xF0,
  kMemoryDiag = 0xF2,
  kMemoryAreasDiag = 0xF3,
  kAutoDumpDiag = 0xF6,
  kStatisticsDiag = 0xF7,
  kTraceDiag = 0xF8,
  kFloppyTestDiag = 0xFC,
};

}  // namespace qelm
