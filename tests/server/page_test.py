#!/usr/bin/python3
"""The phones' counting page in a real browser.

page_test.py PHONESERVER

Starts the helper (tests/server/phoneserver.cpp) on a new file, opens the page in two headless
chromium browsers with profiles of their own (two phones), pairs each with its own one-time
code, counts side by side (a name searched with its diacritics left out, an EAN typed as a
scanner types it, a quantity with a decimal comma, the + button), loses the connection on one
and counts on, takes a count back on the other, and checks that a counter's name with markup
shows as text. Then the server is stopped and the file read back with the sqlcipher tool: the
counts stored once each, with each counter's name, summing as counted.
SKLADOVKA_PAGE_SHOT: where to save the page at a phone's width (390 x 844).
"""
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HELPER = sys.argv[1]
TMP = os.environ.get('SKLADOVKA_TEST_TMP') or tempfile.gettempdir()
os.makedirs(TMP, exist_ok=True)
WORK = tempfile.mkdtemp(prefix='phonepage-', dir=TMP)
FILE = os.path.join(WORK, 'bar.mdb')
faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
        print('FAIL:', what, flush=True)


class Helper:
    def __init__(self):
        self.proc = subprocess.Popen([HELPER, FILE, os.path.join(WORK, 'cert')],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.port = int(self.line('port'))
        self.code = self.line('code')

    def line(self, word):
        while True:
            text = self.proc.stdout.readline()
            if not text:
                raise SystemExit('the server ended early')
            if text.startswith(word + ' '):
                return text.split(' ', 1)[1].strip()

    def stop(self):
        self.proc.stdin.close()
        return self.proc.wait(30)


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless', '--disable-gpu', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run',
                 '--window-size=390,844', '--user-data-dir=' + profile,
                 # The certificate is made for the installation and signed by itself; only this
                 # test lets the browser take it without asking.
                 '--ignore-certificate-errors'):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def wait(driver, condition, what, seconds=20):
    try:
        return WebDriverWait(driver, seconds).until(lambda d: condition(d))
    except Exception:
        check(False, what)
        return None


def text(driver, element_id):
    return driver.find_element(By.ID, element_id).get_attribute('textContent')


def pair(driver, helper, code, name):
    driver.get('https://127.0.0.1:%d/#%s' % (helper.port, code))
    wait(driver, lambda d: d.find_element(By.ID, 'name').is_displayed(), name + ': the name field')
    # The code leaves the address at once.
    check('#' not in driver.current_url, name + ': the pairing code is left in the address')
    field = driver.find_element(By.ID, 'name')
    field.clear()
    field.send_keys(name)
    driver.find_element(By.ID, 'start').click()
    wait(driver, lambda d: d.find_element(By.ID, 'counting').is_displayed(), name + ': counting')
    wait(driver, lambda d: len(d.execute_script('return goods')) == 3, name + ': the goods')


def count(driver, search, quantity=None, plus=0, enter=False):
    box = driver.find_element(By.ID, 'search')
    box.clear()
    box.send_keys(search)
    if enter:
        box.send_keys(Keys.ENTER)
    else:
        wait(driver, lambda d: d.find_elements(By.CSS_SELECTOR, '#results li'), 'results of ' + search)
        driver.find_element(By.CSS_SELECTOR, '#results li').click()
    wait(driver, lambda d: d.find_element(By.ID, 'goods').is_displayed(), 'goods of ' + search)
    if quantity is not None:
        qty = driver.find_element(By.ID, 'qty')
        qty.clear()
        qty.send_keys(quantity)
    for _ in range(plus):
        driver.find_element(By.ID, 'plus').click()
    driver.find_element(By.ID, 'add').click()


def all_sent(driver, what):
    wait(driver, lambda d: d.execute_script('return queue.length') == 0, what)


def main():
    helper = Helper()
    jana = browser(os.path.join(WORK, 'profile-jana'))
    peter = browser(os.path.join(WORK, 'profile-peter'))
    try:
        # A phone without the code gets nothing but the page saying so.
        jana.get('https://127.0.0.1:%d/' % helper.port)
        wait(jana, lambda d: d.find_element(By.ID, 'note').is_displayed(), 'the note without a code')
        check('QR' in text(jana, 'note'), 'the note names the QR code: ' + text(jana, 'note'))
        check(not jana.find_element(By.ID, 'counting').is_displayed(), 'counting without a code')

        pair(jana, helper, helper.code, 'Jana')
        second = helper.line('code')
        check(second != helper.code, 'a new code after the pairing')
        markup = '<b>Peter</b>'
        pair(peter, helper, second, markup)
        helper.line('code')
        # The name as typed, as text: no element made of it.
        check(text(peter, 'who') == 'Počíta: ' + markup, 'the name shown: ' + text(peter, 'who'))
        check(not peter.find_elements(By.CSS_SELECTOR, 'header b'), 'markup became an element')

        # Side by side into the same goods.
        count(jana, 'borov', '2')                 # diacritics left out
        count(peter, 'BOROVI', plus=2)            # 1, then + twice: 3
        count(jana, '8580001000029', '0,5', enter=True)  # as a scanner types it
        all_sent(jana, 'Jana sends her counts')
        all_sent(peter, 'Peter sends his counts')

        # The Wi-Fi drops: the count waits on the phone and goes when it is back.
        jana.set_network_conditions(offline=True, latency=5, download_throughput=500 * 1024,
                                    upload_throughput=500 * 1024)
        count(jana, 'kofola', '1')
        wait(jana, lambda d: 'Neodoslané: 1' in text(d, 'status'), 'the count waits offline')
        time.sleep(1)
        check(jana.execute_script('return queue.length') == 1, 'the count kept while offline')
        jana.set_network_conditions(offline=False, latency=5, download_throughput=500 * 1024,
                                    upload_throughput=500 * 1024)
        all_sent(jana, 'the waiting count is sent when the connection is back')

        # A count taken back.
        count(peter, 'kof', '4')
        all_sent(peter, 'Peter sends the count he takes back')
        peter.find_element(By.ID, 'undo').click()
        wait(peter, lambda d: d.execute_script('return mine[mine.length-1].state') == 'undone',
             'the last count taken back')
        # A quantity the page refuses never leaves it.
        count(peter, 'tatra', '1e40')
        check('číslo' in text(peter, 'note'), 'the refusal of 1e40: ' + text(peter, 'note'))
        check(peter.execute_script('return queue.length') == 0, '1e40 queued')

        shot = os.environ.get('SKLADOVKA_PAGE_SHOT')
        if shot:
            # A phone's viewport (the desktop window may not be made that narrow).
            jana.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                 {'width': 390, 'height': 844, 'deviceScaleFactor': 2,
                                  'mobile': True})
            box = jana.find_element(By.ID, 'search')
            box.clear()
            box.send_keys('tatra')
            wait(jana, lambda d: d.find_elements(By.CSS_SELECTOR, '#results li'), 'results')
            jana.find_element(By.CSS_SELECTOR, '#results li').click()
            jana.find_element(By.ID, 'plus').click()
            jana.save_screenshot(shot)
    finally:
        jana.quit()
        peter.quit()
        check(helper.stop() == 0, 'the server ends cleanly')

    # The file read back by the sqlcipher tool.
    query = ("PRAGMA key='zrkadlovyprah';\n"
             "select NazovTovaru, Pocitajuci, Mnozstvo from Pocet join Harok on Harok.Id = "
             "Pocet.IdHarok order by Pocet.Id;\n"
             "select NazovTovaru, sum(Mnozstvo) from Pocet join Harok on Harok.Id = "
             "Pocet.IdHarok group by NazovTovaru order by NazovTovaru;\n")
    out = subprocess.run(['sqlcipher', FILE], input=query, capture_output=True, text=True,
                         check=True).stdout.split('\n')
    lines = [line for line in out if '|' in line]
    expected = ['Borovička|Jana|2.0', 'Borovička|<b>Peter</b>|3.0', 'Tatratea 52 %|Jana|0.5',
                'Kofola 0,5 l|Jana|1.0',
                'Borovička|5.0', 'Kofola 0,5 l|1.0', 'Tatratea 52 %|0.5']
    check(lines == expected, 'the file holds %r' % lines)
    if faults:
        print('%d faults' % len(faults))
        return 1
    print('the page counted into the file: %s' % '; '.join(lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
