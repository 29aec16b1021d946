#pragma once
// The order of the customer being served, and the labels of the customers' faces. Writing
// fruitNum or isWithIce draws a new one; the value written does not matter.
namespace juice {

class DrinkJuiceMenu {
public:
    static constexpr const char* HAPPY = "高兴";
    static constexpr const char* EAT = "吃东西";
    static constexpr const char* NOEAT = "NO不对不吃了";
    static constexpr int allFruits = 10;
    static constexpr const char* SINGLETON_ERROR = "此类为单例 不要实例";

    static DrinkJuiceMenu& getInstance();
    // Throws std::logic_error SINGLETON_ERROR while the instance exists.
    DrinkJuiceMenu();
    ~DrinkJuiceMenu();
    DrinkJuiceMenu(const DrinkJuiceMenu&) = delete;
    DrinkJuiceMenu& operator=(const DrinkJuiceMenu&) = delete;

    // 1 to allFruits, each as likely; 1 until the first draw.
    int fruitNum() const { return fruitNum_; }
    void setFruitNum(int ignored);
    // True half of the time.
    bool isWithIce() const { return isWithIce_; }
    void setIsWithIce(bool ignored);

    // The juicer has taken this serving's fruit.
    bool showFruit = false;
    bool isAddMilk = false;
    void setIsaddIce(bool value) { isaddIce_ = value; }

private:
    int fruitNum_ = 1;
    bool isWithIce_ = false;
    bool isaddIce_ = false;
};

}  // namespace juice
