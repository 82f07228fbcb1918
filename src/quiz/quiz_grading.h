#pragma once
// "评析" of a quiz window and the analysis window's part in "返回".
class AppContext;
class QuizWindow;

// Grades the quiz of the window into the analysis window.
void gradeQuiz(QuizWindow &window);

// Unloads the analysis window, when it is loaded.
void unloadQuizAnalysis(AppContext &app);
