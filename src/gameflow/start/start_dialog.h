#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class StartThumbnailCard;
class Text;
class Toggle;

/// The older flow's new-game dialog: Spider's suits and difficulty on one page and Solitaire's draw
/// on the other, each with a preview. A choice is stored only when its game starts.
class StartDialog final : public Component {
 public:
  using Toggles = std::vector<Ref<Toggle>>;
  using Nodes = std::vector<Ref<Node>>;

  struct View {
    // The Spider page.
    Toggles m_listSuitDifficultyToggles;  // entry i is i + 1 suits
    Toggles m_listSeqDifficultyToggles;   // by sequence index
    Nodes m_listSeqCardArea;              // one to each of those
    Ref<Node> m_goFinishArea;
    Nodes m_listStacks;
    Prefab m_prefabThumbnailCard;
    Ref<Text> m_textIntroTitle;
    Ref<Button> m_buttonMoreIntro;
    Ref<Button> m_buttonStartSpider;
    Nodes m_listGreyElements;  // what a new player cannot choose yet
    Ref<Text> m_textSingleSuit;

    // The tabs: Spider's, then Solitaire's.
    std::array<std::function<void(bool chosen)>, 2> m_lookTab;
    Ref<Node> m_goSpiderMode;
    Ref<Node> m_goSolitaireMode;
    Ref<Button> m_buttonSpiderMode;
    Ref<Button> m_buttonSolitaireMode;

    // The Solitaire page, with at most 13 slots in all.
    Ref<Button> m_buttonDrawOne;
    Ref<Button> m_buttonDrawThree;
    std::array<std::function<void(bool chosen)>, 2> m_lookDraw;  // one card, then three
    Nodes m_goSolitaireTableCards;
    std::array<Ref<Node>, 3> m_goSolitaireExCards;
    Ref<Button> m_buttonStartSolitaire;
    Ref<Text> m_textDrawTitle;
    Ref<Text> m_textDrawContent;

    Ref<Button> m_buttonClose;
  };

  static constexpr int kNewPlayerSequenceChoices = 2;

  explicit StartDialog(View view) : m_view(std::move(view)) {}

 private:
  using Cards = std::vector<Ref<StartThumbnailCard>>;
  static constexpr int kUnset = -1;

  void OnFirstFrame() override;

  int SuitCount() const { return m_nSuitDifficulty + 1; }
  void BindButtons();
  /// Corrects the stored variant to one that suits the player.
  void ProcessGameDifficult();
  void LockHarderChoices();
  void ShowStoredVariant();
  void HideUnofferedSuits();
  void ShowSequenceChoices();
  void ProcessGameMode();
  void RefreshDrawOption();

  void OnSuitToggleValueChanged(bool isOn);
  void OnDifficultToggleValueChanged(bool isOn);
  void onClickSwitchGameMode(bool bSpiderMode);
  void onClickSwitchDrawOption(bool bThreeDraw);
  void OnClickMoreIntro();
  void OnClickStartSpider();
  void OnClickStartSolitaire();
  void OnClickClose();

  // start_dialog_previews.cpp
  StartThumbnailCard& AddCard(Node& parent) const;
  void CreateSpiderThumbnailCards();
  void RefreshThumbnailFinishAndExtraCards();
  void RefreshThumbnailTableCards();
  void RefreshIntro();
  void CreateSolitaireThumbnailCards();

  View m_view;
  std::map<int, Cards> m_dicSeqCards;  // by sequence index
  Cards m_listThumbCards;              // Solitaire's
  Cards m_listFinishCards;
  Cards m_listTableCards;
  int m_nSuitDifficulty = kUnset;  // the suits less one
  int m_nSeqDifficulty = kUnset;
  bool m_bCreateSpiderCard = false;
  bool m_bCreateSolitaireCard = false;
  bool m_bDrawThreeCard = false;
  bool m_bSpiderMode = true;
};

Node& BuildStartDialog(Node& parent);

}  // namespace patience
