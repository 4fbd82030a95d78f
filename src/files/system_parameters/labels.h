// The names and value words of the system parameter list, in both languages.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qelm::sysparam {

// Holds the wording of the list as one compile-time table, in which a row pairs an English text
// with its Japanese form and, for some, a tag. Code elsewhere names a text by its English wording:
// a Label built from it finds its row while compiling and keeps the row's index and tag, so no
// search is left for run time. untagged() makes a copy that still points at its row but has no
// tag, and fixed() makes a Label that has no row at all. Labels store views and an index, not
// copies of the characters.
struct LabelRow {
  // The key that Label's constructor searches for, compared character by character. Changing it
  // here means changing each literal that names the row, or those no longer compile.
  std::string_view english;
  // Filled in even where it equals the English, as for "DHCP", because a text without a row cannot
  // be written as a literal Label.
  std::string_view japanese;  // in UTF-8
  // Empty by default, so a row without a tag needs only its two texts.
  std::string_view tag = "";  // follows the name in a KX220's list, in both languages
};

// Stored lists depend on every character, odd spellings included.
inline constexpr LabelRow kLabels[] = {
    // Separators
    {"---- Common Parameter ----", "---- 共通パラメタ ----"},
    {"---- CTL0 Parameter ----", "---- CTL0パラメタ ----"},
    {"---- CTL1 Parameter ----", "---- CTL1パラメタ ----"},
    {"--- Parameter ---", "--- パラメタ ---"},
    {"FD Back UP", "FD バックアップ"},

    // Start-up and host connection
    {"System Startup Attribute", "システムスタート属性", "(DUAL CONFIG)"},
    {"Single Mode", "シングルモード"},
    {"Dual Active Mode", "デュアルアクティブモード"},
    {"Hot Standby Mode", "ホットスタンバイモード"},
    {"Used", "使用する"},
    {"Not Used", "使用しない"},
    {"SCSI ID/Port ID Take-over Mode", "SCSI ID/Port ID引継ぎモード"},
    {"Default Controller", "デフォルト コントローラ"},
    {"Data Share Mode", "データシェアモード", "(DATA SHARE MODE)"},
    {"Spare Disk", "スペアディスク", "(SPARE DISK)"},
    {"One spare disk is valid", "スペアディスク1台有効"},
    {"Two spare disks are valid", "スペアディスク2台有効"},
    {"Spare disk not mounted", "スペアディスクなし"},
    {"Host Connection Mode 1", "ホスト接続モード1", "(SPECIAL CONNECT)"},
    {"Standard Mode", "標準モード"},
    {"Open VMS Mode", "Open VMSモード"},
    {"TRESPASS Mode", "TRESPASSモード"},
    {"Wolfpack Mode", "Wolfpackモード"},
    {"IBM 7135 I/O path switch Mode", "IBM 7135 I/O パス切り替えモード"},
    {"NCR I/O path switch Mode", "NCR I/O パス切り替えモード"},
    {"Serial Number", "シリアル番号", "(SERIAL NUMBER)"},
    {"Host Connection Mode 2", "ホスト接続モード2"},
    {"VxVM DMP mode enable", "VxVM DMPモード"},
    {"ODE Mapper mode enable", "ODE Mapperモード"},
    {"HP Connection mode enable", "HP接続モード"},
    {"Report inquiry page 83H", "Inquiry:83Hページ報告モード"},
    {"UA(06/2A00) suppress mode enable", "UA(06/2A00)抑止モード"},
    {"ZOKAR mode enable", "ZOKAR設定モード"},
    {"WUBO convert mode enable", "WUBO変換モード"},
    {"HP Connection mode2 enable", "HP接続モード2"},
    {"Standard INQUIRY data expand mode", "Standard INQUIRY data拡張モード"},
    {"Product ID KX220 mode", "プロダクトID KX220モード"},
    {"Delay Planned Shutdown", "計画停止ディレイ時間"},
    {"HBA WWN Report Mode", "拡張INQUIRY WWNモード"},
    {"NACA Mode", "NACAモード"},
    {"SUN Cluster Connection Mode", "SUN Cluster接続モード"},
    {"Persistent RSV Cluster Mode", "Persistent RSV Clusterモード"},
    {"ftServer Connection Mode 1", "ftServer接続モード1"},
    {"ftServer Connection Mode 2", "ftServer接続モード2"},
    {"VJT Read Command Reject Mode", "VJTリードコマンド抑止モード"},
    {"Additional Battery Unit Mode", "Additional Battery Unit モード"},

    // Drives
    {"Drive Capacity", "ドライブ容量", "(ROW LAST LBA)"},

    // Option 1
    {"Option 1", "オプション1", "(OPTION)"},
    {"YUSK mode enable", "YUSKモード"},
    {"SUN Solaris2.5.1 mode enable", "SUN Solaris2.5.1モード"},
    {"Drive Detach mode enable", "ドライブ閉塞モード"},
    {"TV8200 mode enable", "TV8200モード"},

    // Option 2
    {"Option 2", "オプション2", "(ENHANCE OPTION)"},
    {"Multipath(Controller)", "マルチパス(コントローラ)"},
    {"PROCOM mode enable", "PROCOMモード"},
    {"Report status (normal / warning)", "状態報告モード(正常/ワーニング)"},
    {"Multipath (Array Unit)", "マルチパス(アレイ装置)"},
    {"Turbo LU Warning", "LUキャッシュワーニング"},
    {"SGI mode enable", "SGIモード"},
    {"Port ID Take-over Mode", "Port ID引継ぎモード"},
    {"NX Mode", "NXホスト接続モード"},
    {"Auto Reconstruction Mode", "自動再構築モード"},
    {"Forced Write Through Mode", "強制ライトスルーモード"},
    {"Changing Logical Unit Mode 1", "ロジカルユニット切り替えモード1"},
    {"Multiple Stream Mode", "マルチストリームモード"},
    {"RAID3 Mode", "RAID3モード"},
    {"Multiple Stream Mode (Write)", "マルチストリームモード(ライト)"},
    {"Multiple Stream Mode (Read)", "マルチストリームモード(リード)"},

    // Operating modes
    {"Data Striping Size", "データストライピングサイズ", "(STRIPE SIZE)"},
    {"Buzzer", "ブザー", "(BUZZER)"},
    {"LU Size Report to the Host", "LUサイズ", "(LU SIZE)"},
    {"Auto Adjust", "自動調整する"},
    {"Not Adjust", "自動調整しない"},
    {"SCSI Reset/LIP Mode for all Ports", "全ポートへのSCSIリセット/LIP発行モード",
     "(SCSI RST MODE/LIP MODE)"},
    {"Operation if the Processor failures Occurs", "プロセッサ障害発生時の動作", "(SYSTEM ERROR)"},
    {"Reset a Fault", "障害をリセット"},
    {"Shutdown the System", "システムダウン"},

    // Inquiry data
    {"INQUIRY Information", "INQUIRY応答情報", "(INQUIRY INF)"},
    {"Command Queuing", "コマンドキューイングモード", "(COMMAND QUEUING)"},
    {"ANSI Version", "ANSI Version", "(ANSI VERSION)"},
    {"Vendor ID", "ベンダーID", "(VENDOR TYPE)"},
    {"Product ID", "プロダクトID", "(PRODUCT TYPE)"},
    {"ROM Microprogram Version", "ROMマイクロプログラムバージョン", "(ROM V/R)"},
    {"RAM Microprogram Version", "RAMマイクロプログラムバージョン", "(RAM V/R)"},
    {"Cache Mode", "キャッシュモード", "(CACHE MODE)"},
    {"All OFF", "なし"},
    {"Random mode", "ランダムモード"},
    {"Sequential mode", "シーケンシャルモード"},
    {"Random & Sequential mode", "ランダム/シーケンシャルモード"},
    {"Web Title", "Web タイトル"},
    {"Host Connection Mode", "ホスト接続モード"},
    {"Link Separation", "リンクセパレーション"},

    // Target IDs
    {"Target ID", "ターゲットID", "(TARGET ID)"},

    // Ports
    {"Port Type", "ポートタイプ", "(MULTI PF MODE)"},
    {"Normal", "ノーマル"},
    {"Multiple", "マルチポートモード"},
    {"Reset/LIP Mode", "リセット/LIPモード", "(PORT RST MODE/PORT LIP MODE)"},
    {"Port Option", "ポートオプション", "(PORT OPTION)"},
    {"Reset/LIP Mode(Signal)", "リセット/LIPモード(信号伝達)"},
    {"Reset/LIP Mode(Process)", "リセット/LIPモード(処理伝達)"},
    {"LIP Port All Reset Mode", "LIPポート全リセットモード"},
    {"Target Reset (Bus Device Reset) Mode", "Target Reset (Bus Device Reset)モード"},
    {"Reserve Mode", "Reserveモード"},
    {"Logical Unit Reset Mode", "Logical Unit Reset伝播モード"},
    {"Third Party Process Logout Mode", "Third Party Process Logout伝播モード"},

    // SCSI responses
    {"ROM Pseudo-response command processing", "ROM疑似応答", "(ROM RESP MODE)"},
    {"Save Data pointer response", "Save Data pointer応答", "(SAVE DATA PTR)"},
    {"Nothing", "報告しない"},
    {"Only After Data", "データ転送後に報告する"},
    {"Only After Cmd", "コマンド受領後に報告する"},
    {"After Data and Cmd", "データ転送後およびコマンド受領後に報告する"},

    // Controller options
    {"Controller Identifier", "コントローラ識別子", "(CONTROLLER NAME)"},
    {"Disable", "無効"},
    {"Enable", "有効"},
    {"RS232C Error Information Outflow Mode", "RS232Cエラー情報送出モード", "(ERROR INF)"},
    {"Write & Verify Execution Mode", "ライトアンドベリファイ実行モード", "(WRITE & VERIFY)"},
    {"ON (NORMAL)", "ON(ノーマル)"},
    {"ON (VESPRIN)", "ON(VESPRIN)"},

    // LAN
    {"LAN Const", "LAN構成", "(LAN CONST)"},
    {"Connect LAN", "LAN接続", "(CONNECT LAN)"},
    {"DHCP", "DHCP", "(AUTO SELECT)"},
    {"IP Address", "IPアドレス", "(MANUAL)"},
    {"Subnet Mask", "サブネットマスク", "(SUB NET MASK)"},
    {"Default Gateway", "デフォルトゲートウェイ", "(DEFAULT GATEWAY)"},
    {"Ether Address", "イーサアドレス"},

    // Transfer rates
    {"SCSI transfer rate", "SCSI転送速度", "(SYNC CONTROL)"},
};

// One text of the list. It is written as its English wording, which must be in the table above
// for the program to compile.
struct Label {
  // Gives empty texts and no row. fixed() needs this starting point, since the other constructor
  // insists on a row in the table.
  constexpr Label() = default;
  // Not explicit, so a plain string literal can stand wherever a Label is expected. Being
  // consteval, it accepts only text known while compiling; text that is put together at run time
  // has to go through fixed().
  consteval Label(const char* text) : english(text) {
    // The search has no end test on purpose. A text that matches no row would make it read past
    // the end of kLabels, which a constant expression may not do, so a misspelt label stops the
    // build instead of failing at run time. If two rows had the same English text, the first would
    // be taken.
    size_t i = 0;
    while (kLabels[i].english != english) ++i;
    // The index is the position in kLabels, counted from 0: "---- CTL1 Parameter ----" gets 2 and
    // "Single Mode" gets 6. It is worked out anew in each build, so rows can be inserted or moved
    // without touching the code that uses them.
    row = i;
    // "System Startup Attribute" gets "(DUAL CONFIG)" here, while "Single Mode" gets an empty tag.
    tag = kLabels[i].tag;
  }

  // The same name where no tag is written or accepted.
  constexpr Label untagged() const {
    // Works on a copy, so the Label it is called on keeps its tag. The row stays set in the copy,
    // which is therefore still a translated text.
    Label label = *this;
    label.tag = "";
    return label;
  }

  // A view, so the characters must outlive the Label. String literals do.
  std::string_view english;
  // Kept apart from the row so that untagged() can blank it for one use while the table stays as
  // it is.
  std::string_view tag;
  // Test that it is set before using it as an index. Row 0 is a real row, the common separator, so
  // 0 cannot stand for "none".
  std::optional<size_t> row;     // none for a text that is not translated
  // Neither the constructor nor fixed() sets this, so a label that needs it must have it set after
  // it is made.
  bool taggedInEnglish = false;  // with its tag, a Japanese list too must have the English name
};

// A text that is the same in both languages.
constexpr Label fixed(std::string_view text) {
  // Starts from the default constructor, which leaves the row unset and the tag empty. The text is
  // not looked up, even if it happens to equal an English text in the table.
  Label label;
  // Only the view is stored, so the caller must keep the text alive for as long as the Label is
  // used.
  label.english = text;
  return label;
}

}  // namespace qelm::sysparam
