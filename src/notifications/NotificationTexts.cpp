/*
 * Holds the reminder texts and picks a list by language. LanguageOf turns a device code into a
 * Language and Of turns that into one of three lists, with English as the fallback in both steps.
 * The lists run in parallel: position n carries the same message in each language, and
 * NotificationManager picks a text by its position plus one.
 */
#include "notifications/NotificationTexts.h"

namespace qb {

const std::vector<NotificationContent>& NotificationTexts::English() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The number of entries must agree with kCount, which NotificationManager uses as
    // the upper limit before it indexes a copy of this list; a text added or removed here has to
    // change in the other two languages as well.
    static const std::vector<NotificationContent> texts = {
        {"【Many people have difficulty in drawing this picture❗️😫】",
         "Can you make them happy❓❤️"},
        {"【Let's make them happy❗️😫】", "They need your help💔"},
        {"【Can you draw it properly❓🧐】", "Let's make them happy ❗️"},
        {"【Have fun drawing and make them happy❗️ 🥳】",
         "The more I draw, the happier they are❗️😊"},
        {"【This must be hard to draw.🤔】", "I want to make them happy...😊"},
        {"【Something is missing😫】", "What do you think it is❓"},
        {"🔥【Afraid of a challenge❓】", "You have a lot of intelligence🤔"},
        {"🎨【Can you make perfect paint❓】", "Take a look❗️"},
    };
    return texts;
}

const std::vector<NotificationContent>& NotificationTexts::Japanese() {
    static const std::vector<NotificationContent> texts = {
        {"【だれもこの絵が描けない❗️😫】",
         "あなたは彼を幸せにできますか❓❤️"},
        {"【あの子を幸せにしよう❗️😫】", "あなただけが頼りです💔"},
        {"【あなたにはこの絵が正しく描けますか❓🧐】",
         "あの子を幸せにしよう❗️"},
        {"【楽しく絵を描こう❗️ 🥳】",
         "描けば描くほどあの子が幸せになれる❗️😊"},
        {"【これ描くの難しい...🤔】", "あの子に幸せになって欲しいのに...😢"},
        {"【なんか足りない❗️😫】", "何が足りないのかな❓"},
        {"🔥【挑戦するのが怖い❓】", "賢いあなたならできるはず🤔"},
        {"🎨【あなたはカンペキに描ける❓】", "刮目せよ❗️"},
    };
    return texts;
}

const std::vector<NotificationContent>& NotificationTexts::Chinese() {
    static const std::vector<NotificationContent> texts = {
        {"【很多人都难以完成这幅画❗️😫】",
         "你能让她开心起来吗❓❤️"},
        {"【让她开心起来吧❗️😫】", "她需要你的帮助💔"},
        {"【你可以画好吗❓🧐】", "一起努力让她开心吧 ❗️"},
        {"【画的嗨皮，她才嗨皮❗️ 🥳】", "画的嗨皮，她才嗨皮❗️😊"},
        {"【这个肯定很难画🤔】", "我想逗她开心..😊"},
        {"【好像什么东西不见了😫】", "你怎么想❓"},
        {"🔥【害怕挑战吗❓】", "相信你拥有最聪明的小脑袋瓜🤔"},
        {"🎨【你能一笔完美吗❓】", "试试看咯❗️"},
    };
    return texts;
}

const std::vector<NotificationContent>& NotificationTexts::Of(Language language) {
    switch (language) {
        case Language::Japanese:
            return Japanese();
        case Language::Chinese:
            return Chinese();
        // Leaves the switch for the shared return below, which also catches a value outside the
        // enum.
        case Language::English:
            break;
    }
    return English();
}

NotificationTexts::Language NotificationTexts::LanguageOf(const std::string& code) {
    // rfind with start position 0 can match at the very beginning alone, which makes it a prefix
    // test: "ja-JP" gives 0, while "en-ja" gives npos.
    auto starts = [&code](const char* prefix) { return code.rfind(prefix, 0) == 0; };
    if (starts("ja") || starts("JA") || starts("Ja"))
        return Language::Japanese;
    // Any region or script after the prefix is ignored, so "zh-CN" and "zh-Hant" share one list.
    // The mixed case "zH" is not among the spellings and gets English.
    if (starts("zh") || starts("ZH") || starts("Zh"))
        return Language::Chinese;
    return Language::English;
}

}  // namespace qb
