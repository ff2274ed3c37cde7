#pragma once

#include <array>

#include "data/const_data.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Text;

/// Celebrates the record that a game has set, and shows a win's experience: every win's in the
/// older flow, and in the newer one only that of a special win of the day. It closes itself, at
/// the end or at a tap.
class BestScoreDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_goLight;
    Ref<Node> m_goNewRecords;
    std::array<Ref<Text>, 2> m_textNewRecordTitles;
    Ref<Text> m_textScore;
    Ref<Node> m_goSpecialWinRewrad;
    Ref<Text> m_textSpecialWin;
    Ref<Node> m_goExpScaleArea;
    Ref<Text> m_textExp;
    Ref<Button> m_buttonSkip;
  };

  explicit BestScoreDialog(View view) : m_view(std::move(view)) {}

  using ExpCallback = std::function<void(bool bClickSkip)>;

  /// Sends `ProcessBestScoreOver` when it is over.
  void ShowNewRecords(ConstData::eNewRecordType nNewRecordType);
  /// The newer flow: after the record, the doubled experience if this win has it.
  void ShowWinAddExp();
  /// The older flow: the experience, which then flies to a point of the world.
  void ShowWinAddExp(int nExp, Vec2 targetPosition, ExpCallback callBack);

 private:
  enum class Showing { Nothing, Record, Exp };

  void OnCreate() override;

  void Show(Showing what);
  /// False for a type that is no record.
  bool DescribeRecord(ConstData::eNewRecordType type);
  void LeaveRecord();
  void ShowExp(int exp, bool special, Action then);
  void HandOverExp(bool skipped);
  void Close();
  void Finish();
  void onClickSkip();

  View m_view;
  Showing m_nShowingStatus = Showing::Nothing;
  int m_nTimerID = -1;
  Vec2 m_vecTargetPosition{0, 0};
  ExpCallback m_pShowWinAddExpCallback;
};

Node& BuildBestScoreDialog(Node& parent);

}  // namespace patience
