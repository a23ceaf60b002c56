#pragma once
// Answers the modal windows a command opens while a benchmark runs it headless: each answer
// takes the next modal window that shows, in turn, as a person's click would. A window that
// shows when no answer is left is reported and closed, so that a benchmark never waits for a
// person; Unexpected() counts them.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

using TModalAnswer = std::function<void(QWidget*)>;

class TModalAnswers {
 public:
  explicit TModalAnswers(std::vector<TModalAnswer> answers);
  ~TModalAnswers();
  TModalAnswers(const TModalAnswers&) = delete;
  TModalAnswers& operator=(const TModalAnswers&) = delete;

  int Answered() const;
  int Unexpected() const;

 private:
  struct State;
  std::unique_ptr<State> FState;
};

// The question box: Yes or No.
void PressYes(QWidget* box);
void PressNo(QWidget* box);
// A one-line input box: `text` typed, then OK.
TModalAnswer TypeText(const QString& text);
// A folder dialog: `folder` chosen, then OK.
TModalAnswer ChooseFolder(const QString& folder);
